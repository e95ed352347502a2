#include "alertsound.h"

#include "appinfo.h"

#include <QApplication>
#include <canberra.h>
#include <dlfcn.h>
#include <optional>

namespace zul {

namespace {

// libcanberra is loaded at the first sound, not linked: with it come Vorbis, Ogg, TDB and
// libltdl, which every start would otherwise map and relocate (half a millisecond and 350 KiB of
// a start that plays no sound). It is the system's library, named by its soname, and the package
// depends on it by name.
struct Canberra {
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_play) play = nullptr;
};

template<typename Function> bool resolve(void *library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

// The library's functions, or nothing where it cannot be loaded; it stays loaded once it is.
const Canberra *canberra()
{
    static const std::optional<Canberra> loaded = []() -> std::optional<Canberra> {
        void *library = ::dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return std::nullopt;
        Canberra functions;
        if (resolve(library, "ca_context_create", functions.create)
            && resolve(library, "ca_context_destroy", functions.destroy)
            && resolve(library, "ca_context_change_props", functions.changeProps)
            && resolve(library, "ca_context_play", functions.play))
            return functions;
        ::dlclose(library);
        return std::nullopt;
    }();
    return loaded ? &*loaded : nullptr;
}

} // namespace

struct CanberraAlertSound::Context {
    ca_context *context = nullptr;
};

CanberraAlertSound::CanberraAlertSound() = default;

CanberraAlertSound::~CanberraAlertSound()
{
    // A context was only made by a loaded library.
    if (m_context && m_context->context)
        canberra()->destroy(m_context->context);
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
        const Canberra *library = canberra();
        if (library && library->create(&m_context->context) == CA_SUCCESS) {
            const QByteArray name = AppInfo::title().toUtf8();
            library->changeProps(m_context->context, CA_PROP_APPLICATION_NAME, name.constData(), CA_PROP_APPLICATION_ID,
                "rating-zul", nullptr);
        } else {
            m_context->context = nullptr;
        }
    }
    const int result = m_context->context
        ? canberra()->play(m_context->context, 0, CA_PROP_EVENT_ID, id, CA_PROP_EVENT_DESCRIPTION, description, nullptr)
        : CA_ERROR_NODRIVER;
    if (result != CA_SUCCESS)
        QApplication::beep();
}

} // namespace zul
