#pragma once

// The published XML list (<playerslist><player>…), streamed with QXmlStreamReader.

#include "playerrecord.h"

class QIODevice;

namespace zul::ratinglist {

ReadOutcome readXmlList(QIODevice &input, RecordSink &sink);

} // namespace zul::ratinglist
