#include "realaboutservices.h"

namespace zul {

RealAboutServices::RealAboutServices(MessageBoxes &messageBoxes)
    : m_messageBoxes(messageBoxes)
{
}

} // namespace zul
