#include "loadedforms.h"

namespace zul {

QList<QPointer<QWidget>> &LoadedForms::forms()
{
    static QList<QPointer<QWidget>> loaded;
    // A window destroyed without unloading leaves a null entry; drop it so the count is true.
    loaded.removeIf([](const QPointer<QWidget> &form) { return form.isNull(); });
    return loaded;
}

void LoadedForms::add(QWidget *form)
{
    if (!forms().contains(form))
        forms().append(form);
}

void LoadedForms::remove(QWidget *form)
{
    forms().removeAll(form);
}

qsizetype LoadedForms::count()
{
    return forms().size();
}

QWidget *LoadedForms::at(qsizetype index)
{
    return forms().value(index);
}

} // namespace zul
