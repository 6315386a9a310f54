#pragma once
// The rows' area of a trunk window tells the last run's summary (total power, its share per
// phase, the criterion) in its hint, in place of the area's own hint, until the results it sums
// up go. The own hint is the one the area had when the summary came; a language run that gave
// the area its hint again meanwhile leaves that one. The summary comes as the run writes it,
// its lines broken by carriage returns.
#include <QString>
#include <QWidget>

namespace velmo::trunk {

class RunSummaryHint {
public:
    void show(QWidget &area, QString summary)
    {
        summary.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        if (!shown_ || area.toolTip() != summary_)
            own_ = area.toolTip();
        summary_ = summary;
        shown_ = true;
        area.setToolTip(summary);
    }
    void forget(QWidget &area)
    {
        if (shown_ && area.toolTip() == summary_)
            area.setToolTip(own_);
        shown_ = false;
    }

private:
    QString summary_, own_;
    bool shown_ = false;
};

} // namespace velmo::trunk
