#pragma once

#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>
#include <vector>

class QWidget;

namespace zul {

// Keeps the controls of a window laid out to the pixel readable in the desktop's face, whatever
// its size, when the window opens and whenever the face changes: a control grows about its centre
// line as tall as its text, and as wide as its text up to the room it has on its row; where even
// that room is too narrow, its own face shrinks until its widest text fits, and the controls of a
// column shrink together. A bar grows to hold what it shows. In a face the design holds, nothing
// changes.
class FittedControls : public QObject {
    Q_OBJECT

public:
    explicit FittedControls(QWidget *window);

    // A label, check box, text box or push button, whose widest text is the one given (its own
    // caption when empty), and which may widen to maxWidth (its designed width when 0).
    void fitText(QWidget *control, const QString &widest = QString(), int maxWidth = 0);
    // Controls already fitted that stand in one column: they share one face, the largest at which
    // each of them fits its own room, so the column reads as one.
    void shareFace(const std::vector<QWidget *> &column);
    // A bar of fixed height: as tall as the control inside it needs, and never less than designed.
    void holdHeight(QWidget *bar, QWidget *content);

    // Fits every control again in the face the window has now.
    void fit();

    static constexpr double SmallestPointSize = 6.0;

Q_SIGNALS:
    // Every control has been fitted again, after a change of face.
    void refitted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Fitted {
        QWidget *control;
        QRect designed;
        enum class Way { Text, Hold } way;
        QString widest;
        int maxWidth = 0;
        QWidget *content = nullptr;
        int column = -1;
    };
    void fit(const Fitted &fitted);
    void fitColumn(int column);
    QFont fittedFont(const Fitted &fitted) const;
    void place(const Fitted &fitted, const QFont &font) const;

    QWidget *m_window;
    std::vector<Fitted> m_controls;
    int m_columns = 0;
    bool m_fitting = false;
};

} // namespace zul
