#pragma once

// The XML list parsed on several threads: QXmlStreamReader reads a player in some microseconds,
// which for two million players is most of an import. The stream is cut after whole <player>
// elements into blocks; each block is read on a thread of its own, straight from its bytes where
// it keeps to FIDE's plain shape (plainxmlblock.h), else behind the file's own prologue by
// readXmlList, and what the blocks give reaches the sink in the file's order, on the calling
// thread, with the file's line numbers.

#include "playerrecord.h"

class QIODevice;

namespace zul::ratinglist {

ReadOutcome readXmlListInParallel(QIODevice &input, RecordSink &sink);

} // namespace zul::ratinglist
