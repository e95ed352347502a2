#pragma once

#include "aboutservices.h"
#include "clockservices.h"
#include "modalwindows.h"

#include <QPointer>

namespace zul {

class Relog;
class SettingsStore;
class frmAbout;
class frmFide;
class frmRatingList;
class MessageBoxes;

namespace ratinglist {
class RatingListStore;
}

// The real clock, FIDE calculator, rating list and About windows, each created the first time it is shown, as
// a child of the main window that owns it, and kept for the rest of the run.
class AppWindows : public ModalWindows {
public:
    AppWindows(const ClockServices &clock, const AboutServices &about, SettingsStore &settings,
        ratinglist::RatingListStore &ratingList, MessageBoxes &messageBoxes);

    void showClock(QWidget *owner) override;
    void showFide(QWidget *owner, const WorksheetValues &worksheet) override;
    void showRatingList(QWidget *owner) override;
    void showAbout(QWidget *owner) override;

private:
    ClockServices m_clockServices;
    AboutServices m_aboutServices;
    SettingsStore &m_settings;
    ratinglist::RatingListStore &m_ratingList;
    MessageBoxes &m_messageBoxes;
    QPointer<Relog> m_clock;
    QPointer<frmFide> m_fide;
    QPointer<frmRatingList> m_ratingListWindow;
    QPointer<frmAbout> m_about;
};

} // namespace zul
