#include "help/ui/vqmhelp_form.h"
#include "services/help_reference.h"
#include "services/help_references.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace velmo::help {

namespace {

// F1 in any window of the program opens the help of the field with the focus: its own key
// when it (or a panel around it) has one, else the key of the field the mouse entered last.
class HelpKeyFilter final : public QObject {
public:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !receiver->isWidgetType())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_F1)
            return false;
        auto *widget = static_cast<QWidget *>(receiver);
        auto *form = qobject_cast<platform::Form *>(widget->window());
        if (!form || form == &vqmhelp_form() || form == &vqmhelpzieook_form())
            return false;
        QWidget *focus = form->focusWidget() ? form->focusWidget() : widget;
        for (QWidget *w = focus; w && w != form->parentWidget(); w = w->parentWidget()) {
            const QString help_key = w->property("helpKey").toString();
            if (!help_key.isEmpty()) {
                // The same help the mouse entering the control gives.
                services::fill_help_for_control_key(help_key);
                break;
            }
        }
        services::load_help_text(Qt::Key_F1);
        return true;
    }
};

} // namespace

void install_help_viewer()
{
    Tvqmhelp_form &viewer = vqmhelp_form();
    vqmhelpzieook_form();
    viewer.initialize_vqmhelp();
    services::set_help_opener([] { vqmhelp_form().load_help_text_nuecht(); }, [] { vqmhelp_form().reset_state(); });
    static QPointer<HelpKeyFilter> filter;
    if (!filter) {
        filter = new HelpKeyFilter;
        filter->setParent(qApp);
        qApp->installEventFilter(filter);
    }
}

} // namespace velmo::help
