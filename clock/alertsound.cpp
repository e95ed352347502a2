#include "alertsound.h"

#include "appinfo.h"

#include <QApplication>
#include <canberra.h>

namespace zul {

struct CanberraAlertSound::Context {
    ca_context *context = nullptr;
};

CanberraAlertSound::CanberraAlertSound() = default;

CanberraAlertSound::~CanberraAlertSound()
{
    if (m_context && m_context->context)
        ca_context_destroy(m_context->context);
    delete m_context;
}

void CanberraAlertSound::play()
{
    playEvent("dialog-warning", "Tempo esgotado");
}

void CanberraAlertSound::playSignal(Signal signal)
{
    if (signal == Signal::Press)
        playEvent("audio-volume-change", "Lance");
    else
        playEvent("bell", "Pouco tempo");
}

void CanberraAlertSound::playEvent(const char *id, const char *description)
{
    // The context is made at the first sound, so that a run without one never touches audio.
    if (!m_context) {
        m_context = new Context;
        if (ca_context_create(&m_context->context) == CA_SUCCESS) {
            const QByteArray name = AppInfo::title().toUtf8();
            ca_context_change_props(m_context->context, CA_PROP_APPLICATION_NAME, name.constData(),
                CA_PROP_APPLICATION_ID, "rating-zul", nullptr);
        } else {
            m_context->context = nullptr;
        }
    }
    const int result = m_context->context
        ? ca_context_play(m_context->context, 0, CA_PROP_EVENT_ID, id, CA_PROP_EVENT_DESCRIPTION, description, nullptr)
        : CA_ERROR_NODRIVER;
    if (result != CA_SUCCESS)
        QApplication::beep();
}

} // namespace zul
