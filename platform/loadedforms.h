#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace zul {

// The windows that are loaded, in the order they were loaded; the main window, loaded first, is
// number 0. Closing the main window unloads the others through this list.
class LoadedForms {
public:
    static void add(QWidget *form);
    static void remove(QWidget *form);
    static qsizetype count();
    static QWidget *at(qsizetype index);

private:
    static QList<QPointer<QWidget>> &forms();
};

} // namespace zul
