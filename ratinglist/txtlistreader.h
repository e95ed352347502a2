#pragma once

// The published TXT lists, combined or of one kind, read by the positions of their header's
// column names: real files moved columns between years and hold a few lines longer than the
// rest. The input is streamed in blocks; fields are cut in place from the block.

#include "listkind.h"
#include "playerrecord.h"

class QIODevice;

namespace zul::ratinglist {

ReadOutcome readTxtList(QIODevice &input, ListKind kind, RecordSink &sink);

} // namespace zul::ratinglist
