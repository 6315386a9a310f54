#pragma once
// The connecting lines of a wizard's decision tree: drawn behind the questions, from each shown
// question to the shown question that follows from its answer.
#include <QWidget>

#include <utility>
#include <vector>

namespace velmo::dialogs {

class DecisionTreeLines final : public QWidget {
public:
    // The possible steps of the tree as pairs of control names of `window`; the lines cover the
    // window and follow its layout.
    DecisionTreeLines(QWidget &window, std::vector<std::pair<QString, QString>> steps);

    // The steps whose two ends are both shown now: the lines drawn.
    std::vector<std::pair<QString, QString>> shown_steps() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &window_;
    std::vector<std::pair<QString, QString>> steps_;
};

} // namespace velmo::dialogs
