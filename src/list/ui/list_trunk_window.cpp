#include "list/ui/list_trunk_window.h"

#include "model/data_model.h"
#include "trunk/ui/velmou4_form.h"

#include <QLabel>
#include <QToolButton>

namespace velmo::list {

trunk::Tvelmou4_form &stamvelmo_venster_voor_lijst(int nummer, const QString &label)
{
    model::data_model().stamvelmo_volgnr = nummer;
    trunk::Tvelmou4_form &form = trunk::velmou4_form();
    form.clear_results(false, true);
    form.zet_stamvelmo_controls();
    form.voedingskracht_knop().hide();
    QLabel &link = form.lijst_tag_label();
    if (!label.isEmpty())
        link.setText(label);
    link.show();
    return form;
}

} // namespace velmo::list
