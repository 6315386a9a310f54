// The edit-row dialog's tools: the protection type picked from the type list or the favourites,
// and the motor efficiency tool on the row's power and power factor.
#include "list/ui/velmou52_form.h"

#include "dialogs/ui/Edit_motorrendement_plus_al_form.h"
#include "dialogs/ui/device_type_list.h"
#include "engineering/electrical_formulas.h"
#include "engineering/motor_efficiency.h"
#include "engineering/motor_tables.h"
#include "list/cells/list_cell_input.h"
#include "list/cells/list_cells.h"
#include "model/data_model.h"
#include "model/veiligheidtype_lookup.h"
#include "services/catalogue.h"
#include "services/number_text.h"

#include "ui_velmou52_form.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

namespace velmo::list {

namespace {

// A number field of the dialog, or its message naming the table column it stands for.
std::optional<double> getal_van(const QLineEdit &field, int column)
{
    if (const std::optional<double> value = services::typed_number(field.text()))
        return value;
    const QString heading = ListCells().text(0, column);
    services::toon_bericht(u"list.u52.ongeldig_getal", {field.text(), cel_invoer_uitleg(column, heading)});
    return std::nullopt;
}

} // namespace

void Tvelmou52_form::kies_type_uit_lijst(bool tweede, bool favorieten)
{
    Ui::velmou52_form &u = *ui_;
    model::DataModel &m = model::data_model();
    model::lijst5 &device = tweede ? m.schakeling_u51_r2 : m.schakeling_u51;
    QComboBox *lijst = tweede ? u.CbB_type_veiligheid_r2 : u.CbB_type_veiligheid;
    // Beside the type list, a little above it.
    const QPoint hoek = lijst->mapToGlobal(QPoint(pixels(40), -pixels(50)));
    if (!dialogs::vullen_vqmlistbox_met_veiligheidtypen_en_open_vqmlistbox({52, 0, u.L_tagnummer->text()}, {m.basis_geg_u51, m.zlk_u51, device}, hoek.x(), hoek.y(), false, false, tweede,
                                                                           favorieten))
        return;
    model::veiligheidtype_volgnr_naar_serienr(5, 0, u.L_tagnummer->text(), device);
    lijst->setCurrentIndex(serienummers_.indexOf(device.veiligheidtype_serienr));
    if (tweede)
        zet_veiligheid_r2_in_u52_visible();
    else
        zet_beveiliging_u52();
}

void Tvelmou52_form::B_Tool_motorrendementClick()
{
    Ui::velmou52_form &u = *ui_;
    model::DataModel &m = model::data_model();
    model::lijst1 &b = m.basis_geg_u51;
    const std::optional<double> kw = getal_van(*u.E_kw, kolom::kw);
    if (!kw)
        return;
    // The row is calculated at its own voltage, whatever its set says.
    if (const std::optional<double> spanning = services::typed_number(u.E_secundaire_trafo_spanning->text());
        spanning && *spanning > 0)
        b.Unet = int(std::nearbyint(*spanning));
    b.kW = *kw;
    if (b.motor_heeft_standaard_cos) {
        b.cosphi = engineering::cosinus_standaardmotor(b.kW, b.IE, b.rpm);
        u.E_cosinus->setText(services::double_to_label_opgegeven_nauwkeurig(b.cosphi, 3, 0));
    } else if (const std::optional<double> cos = getal_van(*u.E_cosinus, kolom::cos)) {
        b.cosphi = *cos;
    } else {
        return;
    }
    bool lijst_gelezen = false;
    const double rendement = engineering::tabel_motorrendement(b.kW, b, m.schakeling_u51, lijst_gelezen);
    b.nom_stroom = engineering::bereken_stroom_uit_kW_en_U(b.kW * 1000 / std::max(rendement, 0.01), b.Unet, b.cosphi,
                                                           b.fasen_is_3, b.acdc_is_ac, false, 71386);
    // A cancelled tool leaves the row's correction as the dialog shows it.
    b.motorrendement_plus = u.SPIN_rendement_plus->value();
    dialogs::do_Tool_motorrendement(5, b, m.schakeling_u51);
    u.SPIN_rendement_plus->setValue(b.motorrendement_plus);
    u.E_kw->setText(services::input_number_text(b.kW));
    u.E_cosinus->setText(services::double_to_label_opgegeven_nauwkeurig(b.cosphi, 3, 0));
}

} // namespace velmo::list
