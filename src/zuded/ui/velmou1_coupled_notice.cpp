// The upstream device's type, selectivity and magnetic setting cannot be changed while the
// transformer module's protection is the upstream device: a click on them says why.
#include "services/catalogue.h"
#include "zuded/ui/velmou1_bindings.h"
#include "zuded/ui/velmou1_form.h"

#include "zuded/ui/velmou1_controls.h"

#include <QEvent>
#include <QWidget>

namespace velmo::zuded {

namespace {

// A disabled control gets no click of its own; its filter still sees the mouse.
class DisabledClick final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *control = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::MouseButtonPress && control && !control->isEnabled()) {
            tonen_reden_niet_wijzigbaar_van_trafo_verbonden_beveiliging();
            return true;
        }
        return false;
    }
};

} // namespace

void tonen_reden_niet_wijzigbaar_van_trafo_verbonden_beveiliging()
{
    services::toon_bericht(QStringLiteral("zuded.velmou1_coupled.not_changeable"));
}

void install_velmou1_coupled_notice(Tvelmou1_form &form)
{
    Velmou1Controls &ui = form.ui();
    auto *filter = new DisabledClick(&form);
    for (QWidget *control : {static_cast<QWidget *>(ui.CbB_type_veiligheid_voorbev), static_cast<QWidget *>(ui.CbB_selektiviteit),
                             static_cast<QWidget *>(ui.CbB_fuse_magnetisch_voorbev)})
        control->installEventFilter(filter);
}

} // namespace velmo::zuded
