// The texts the one-line diagram shows beside its pictures: at the transformer its currents,
// its low-voltage device and the zuded to the main board; at each generator its current and
// device rating; at the capacitor bank its power and current. Values of the last run show as
// " ?" until a run reaches them; what follows from the records shows at once.
#include "transformer/ui/station_diagram.h"

#include "engineering/coupling_state.h"
#include "engineering/engine_message.h"
#include "engineering/protection_texts.h"
#include "engineering/section_texts.h"
#include "engineering/supply_topology.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "model/size_indexed.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "services/number_text.h"
#include "transformer/station_hooks.h"
#include "transformer/station_results.h"
#include "transformer/station_zuded_results.h"
#include "transformer/trafo_zuded_texts.h"
#include "transformer/station_zuded_texts.h"
#include "transformer/ui/station_diagram_parts.h"
#include "transformer/ui/velmou3_form.h"

#include "ui_velmou3_form.h"

#include <QLabel>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace velmo::transformer {

namespace {

const QString niet_berekend = QStringLiteral(" ?");

QString label_getal(double value) { return services::double_to_label(value, false, false, 0, 0).trimmed(); }
QString heel(double value) { return QString::number(std::lround(value)); }

// The extra zuded of the coupled single zuded (_u1) and trunk (_u4), one label each.
using ExtraVelmoLabels = QLabel *Ui::velmou3_form::*[3];
constexpr ExtraVelmoLabels extravelmo_u1 = {&Ui::velmou3_form::L_extravelmo1_u1, &Ui::velmou3_form::L_extravelmo2_u1,
                                            &Ui::velmou3_form::L_extravelmo3_u1};
constexpr ExtraVelmoLabels extravelmo_u4 = {&Ui::velmou3_form::L_extravelmo1_u4, &Ui::velmou3_form::L_extravelmo2_u4,
                                            &Ui::velmou3_form::L_extravelmo3_u4};

} // namespace

void zet_trafo_diagram_labels(Tvelmou3_form &form)
{
    const model::DataModel &m = model::data_model();
    const StationResults &r = station_resultaat();
    const TrafoZudedResultaat &t = station_zuded_resultaat().trafo;
    for (int k = 1; k <= 4; ++k) {
        // Each of several transformers carries its share of the primary current.
        const QString tekst = r.imax_trafo_prim_per_trafo ? heel(*r.imax_trafo_prim_per_trafo) : niet_berekend;
        (form.ui().*trafo_delen(k).imax_prim)->setText(tekst + QStringLiteral(" A"));
    }
    form.ui().L_Imax_trafo_sec1->setText((r.imax_trafo_sec ? label_getal(*r.imax_trafo_sec) : niet_berekend) + QStringLiteral(" A"));

    // The low-voltage device: its rating from the run, its type and remarks from the record.
    const model::lijst5 &s = m.schakeling_trafo;
    QLabel *automaat = form.ui().L_trafoautomaatsecundair;
    automaat->setText(t.zekering_tekst ? *t.zekering_tekst + QStringLiteral(" A") : niet_berekend);
    automaat->setToolTip(t.zekering_hint.value_or(QString()));
    form.ui().L_trafomodule_hoofdschakelaar_LS->setText(hoofdschakelaar_ls_tekst());
    const int taal = engineering::huidige_taal();
    form.ui().L_trafoautomaatsecundair_omschr->setText(model::VeiligheidtypeTable::contains(s.veiligheidtype_volgnr)
                      ? QString(model::veiligheidtypen()[s.veiligheidtype_volgnr].omschr[taal]).trimmed()
                      : QString());
    QString opmerking = s.limiterend >= 1 ? station_tekst(QStringLiteral("transformer.diagram.limiterend")) : QString();
    if ((engineering::trafomodule_verbonden_een() || model::project_globals().trafoform_generator_is_actief == 1) &&
        s.selektiviteit > 0) {
        if (!opmerking.isEmpty())
            opmerking += QStringLiteral(", ");
        opmerking += station_tekst(QStringLiteral("transformer.diagram.selectief"));
    }
    form.ui().L_trafoautomaatsecundair_limiterend->setText(opmerking);

    // The zuded to the main board: its size (placed with the generators), type, length, drop.
    form.ui().L_doorsnede_trafovelmo->setToolTip(t.doorsnede ? velmo_type_hint(m.zlk_trafo) : QString());
    form.ui().L_lengte_trafovelmo->setText(trafo_zuded_lengte_tekst(m));
    form.ui().L_du_over_velmo->setText(t.doorsnede ? label_getal(m.zlk_trafo.du_over_velmo) + QStringLiteral(" %") : niet_berekend);
    QLabel *stroom = form.ui().L_Itrafovelmo;
    stroom->setText(r.kva_trafo ? QStringLiteral("In= ") + label_getal(m.basis_geg_trafo.nom_stroom) + QStringLiteral(" A")
                                : niet_berekend);
    stroom->setToolTip(r.kva_trafo ? station_tekst(QStringLiteral("transformer.diagram.stroom_berekend_als"),
                                                   {label_getal(*r.kva_trafo), label_getal(m.basis_geg_trafo.Unet)})
                                   : QString());
}

void zet_generator_diagram_labels(Tvelmou3_form &form)
{
    const model::DataModel &m = model::data_model();
    const StationResults &r = station_resultaat();
    for (int g = 1; g <= 6; ++g) {
        const QString nr = QString::number(g);
        const GeneratorDelen &labels = generator_delen(g);
        (form.ui().*labels.nummer)->setText(nr);
        // A slot the last run did not reach has no row of results.
        const GeneratorResultaat &rij = r.generatoren[g];
        const bool berekend = r.generatoren_berekend && !rij.zekeringsterkte.trimmed().isEmpty() &&
                              rij.zekeringsterkte.trimmed() != niet_berekend.trimmed();
        (form.ui().*labels.stroom)->setText(berekend ? heel(m.basis_geg_generator[g].nom_stroom) : niet_berekend.trimmed());
        (form.ui().*labels.automaat)->setText(berekend ? rij.zekeringsterkte.trimmed() : niet_berekend.trimmed());
    }
}

namespace {

// The size of a coupled calculation's zuded as its own window shows it; empty without one.
QString gekoppelde_doorsnede(int module, const model::lijst1 &b, const model::lijst2 &k, const model::lijst5 &s)
{
    if (k.doorsnedenr < 1 || k.doorsnedenr > model::max_size_nr)
        return QString();
    bool error = false;
    const QString tekst = engineering::maak_string_van_velmo_doorsnede(module, 0, QString(), 67809, b, k, s, false, error);
    return error ? QString() : tekst.trimmed();
}

// The extra zuded between the busbar and a coupled calculation's device, one label each.
void zet_extravelmos(Tvelmou3_form &form, const model::lijst5 &s, const ExtraVelmoLabels &labels, bool panel)
{
    for (int k = 1; k <= 3; ++k) {
        QLabel *extra = form.ui().*labels[k - 1];
        extra->setVisible(panel && s.extravelmo[k].lengte > 0);
        extra->setText(engineering::maak_string_van_doorsnede_extravelmo(s, k));
    }
}

} // namespace

void zet_gekoppelde_diagram_labels(Tvelmou3_form &form)
{
    const model::DataModel &m = model::data_model();
    const model::ProgramState &ps = model::program_state();
    zet_extravelmos(form, m.schakeling_afgaand, extravelmo_u1, ps.trafomodule_verbonden_afgaand);
    form.ui().L_doorsnede_velmo_u1->setText(gekoppelde_doorsnede(1, m.basis_geg_afgaand, m.zlk_afgaand, m.schakeling_afgaand));
    zet_extravelmos(form, m.schakeling_trunk[0], extravelmo_u4, ps.trafomodule_verbonden_stamvelmo[0]);
    // The trunk's first segment leaves the busbar; the working record holds whichever segment
    // its calculation evaluated last.
    const model::lijst41 &trunk = std::as_const(m.trunk)[0];
    model::lijst2 segment1 = std::as_const(m.zlk_trunk)[0];
    segment1.doorsnedenr = trunk.main_doorsnedenr[1][1];
    segment1.parallel = trunk.main_parallel[1][1];
    form.ui().L_doorsnede_velmo_u4->setText(gekoppelde_doorsnede(4, std::as_const(m.basis_geg_trunk)[0], segment1,
                                       std::as_const(m.schakeling_trunk)[0]));
    const std::optional<QString> zekering = stamvelmo_zekering_tekst();
    form.ui().L_zekering_trunk->setText((zekering ? *zekering : niet_berekend) + QStringLiteral(" A"));
}

void zet_gensub_diagram_labels(Tvelmou3_form &form)
{
    const GensubResultaat &r = station_resultaat().gensub;
    const auto of_streepje = [](const QString &tekst) { return tekst.trimmed().isEmpty() ? QStringLiteral(" -") : tekst; };
    form.ui().L_Igensub->setText(of_streepje(r.stroom));
    form.ui().L_I_automaat_gensub->setText(of_streepje(r.automaat));
    form.ui().L_doorsnede_gensubvelmo->setText(of_streepje(r.doorsnede));
    form.ui().L_du_over_gensubvelmo->setText(r.du);
    form.ui().L_ik_rail_gensub->setText(r.ik_rail);
}

void zet_condensator_diagram_labels(Tvelmou3_form &form)
{
    const StationResults &r = station_resultaat();
    // What the bank must deliver: never shown below it.
    const QString kvar =
        r.condensator_kvar ? services::double_to_label_naar_boven(*r.condensator_kvar, false, 0, 0).trimmed() : niet_berekend;
    form.ui().L_condensatorkVar->setText(kvar + QStringLiteral(" kVar"));
    form.ui().L_condensatorstroom->setText((r.condensator_stroom ? label_getal(*r.condensator_stroom) : niet_berekend) + QStringLiteral(" A"));
}

} // namespace velmo::transformer
