#include "appinfo.h"
#include "appwindows.h"
#include "commandline.h"
#include "designfont.h"
#include "desktoprequired.h"
#include "frmmain.h"
#include "handedfile.h"
#include "messageboxes.h"
#include "module1.h"
#include "programicon.h"
#include "realwindowservices.h"
#include "settingsstore.h"
#include "terminationsignals.h"
#include "translations.h"
#include "whenframed.h"

#include <QApplication>
#include <memory>

int main(int argc, char *argv[])
{
    if (const std::optional<int> answered = zul::answerCommandLine(argc, argv))
        return *answered;
    const QString handedFile = zul::handedFileArgument(argc, argv);
    zul::DesktopRequired desktopRequired;
    QApplication app(argc, argv);
    desktopRequired.dismiss();
    QApplication::setDesktopFileName(zul::AppInfo::id());
    // The name is the window's class (WM_CLASS), which X11 keeps in Latin-1: a plain ASCII one,
    // named by the desktop entry's StartupWMClass. The settings are kept under the title.
    QApplication::setApplicationName(zul::AppInfo::windowClass());
    QApplication::setApplicationVersion(zul::AppInfo::version());
    QApplication::setWindowIcon(zul::programIcon());
    zul::installTranslations(app);

    // The windows are laid out to the pixel for a small 8-point face; message boxes match them.
    QApplication::setFont(zul::designFont());

    zul::UserSettingsStore settings;
    zul::QtMessageBoxes messageBoxes;
    // The other windows and their services are built when the first of them opens: a start that
    // opens none touches none of their code.
    std::unique_ptr<zul::RealWindowServices> windowServices;
    zul::AppWindows windows(settings, [&windowServices, &settings, &messageBoxes] {
        windowServices = std::make_unique<zul::RealWindowServices>(settings, messageBoxes);
        return windowServices->services();
    });
    zul::Module1 module({ settings, messageBoxes, windows });
    module.Main();
    // A file the desktop started the program with opens once the main window is up and framed,
    // so that the window it opens is placed by the main window's real frame.
    if (!handedFile.isEmpty()) {
        zul::whenFramed(module.mainForm(), [&module, &messageBoxes, &windows, handedFile] {
            zul::openHandedFiles(module.mainForm(), { handedFile }, messageBoxes, windows);
        });
    }
    // Logging out or closing the terminal closes the program as its close box would.
    zul::TerminationSignals termination;
    QObject::connect(&termination, &zul::TerminationSignals::received, module.mainForm(), &zul::frmMain::closeOnSignal);
    return app.exec();
}
