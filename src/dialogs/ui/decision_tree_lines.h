#pragma once
// The connecting lines of a wizard's decision tree: drawn behind the questions, from each shown
// question to the shown question that follows from its answer.
#include <QWidget>

#include <utility>
#include <vector>

namespace velmo::dialogs {

class DecisionTreeLines final : public QWidget {
public:
    // The possible steps of the tree as pairs of controls of `window`; the lines cover the
    // window and follow its layout.
    using Step = std::pair<const QWidget *, const QWidget *>;
    DecisionTreeLines(QWidget &window, std::vector<Step> steps);

    // The steps whose two ends are both shown now, by the controls' names: the lines drawn.
    std::vector<std::pair<QString, QString>> shown_steps() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::vector<Step> shown() const;

    QWidget &window_;
    std::vector<Step> steps_;
};

} // namespace velmo::dialogs
