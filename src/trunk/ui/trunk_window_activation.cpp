#include "trunk/ui/trunk_window_activation.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <utility>

namespace velmo::trunk {

namespace {

class ActiveringVanElders final : public QObject {
public:
    ActiveringVanElders(QWidget &venster, std::function<void()> activeer)
        : QObject(&venster), venster_(venster), activeer_(std::move(activeer))
    {
        venster.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != &venster_)
            return false;
        if (event->type() == QEvent::WindowDeactivate)
            naar_dialoog_ = QApplication::activeModalWidget() != nullptr && QApplication::activeModalWidget() != &venster_;
        else if (event->type() == QEvent::WindowActivate && !std::exchange(naar_dialoog_, false))
            activeer_();
        return false;
    }

private:
    QWidget &venster_;
    std::function<void()> activeer_;
    bool naar_dialoog_ = false;
};

} // namespace

void bij_activering_van_elders(QWidget &venster, std::function<void()> activeer)
{
    new ActiveringVanElders(venster, std::move(activeer));
}

} // namespace velmo::trunk
