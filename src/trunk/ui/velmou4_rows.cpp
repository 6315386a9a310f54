// The row set of the trunk window: 55 branch rows and the ring's closing segment, each made
// from the one row description, and the one binding table applied to every row.
#include "model/data_model.h"
#include "model/rating_steps.h"
#include "model/ui/record_binding.h"
#include "services/number_text.h"
#include "trunk/branch_count.h"
#include "trunk/ui/velmou4_form.h"
#include "trunk/ui/velmou4_intern.h"

#include "ui_velmou4_form.h"
#include "ui_velmou4_row.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <optional>

namespace velmo::trunk {

namespace {

constexpr const char *kolom_namen[kolom_aantal] = {
    "E_lengte_main_", "E_doorsnede_main_", "L_doorsnede_main_",
    "CB_restartL123_", "L_branchnr_", "IMG_br_fuse_", "E_fuse_sub_", "L_fuse_sub_", "SE_Br_veiligheid_plus",
    "IMG_branchvelmo", "E_lengte_sub_", "L_lengte_sub_", "E_doorsnede_sub_", "L_doorsnede_main_a", "E_kw_sub_",
    "CB_aftakkingIsmotor", "L_stamvelmonr_aftakking", "E_omschr",
};

std::optional<Kolom> kolom_van(const QString &naam)
{
    for (int k = 0; k < kolom_aantal; ++k)
        if (naam == QLatin1String(kolom_namen[k]))
            return Kolom(k);
    return std::nullopt;
}

// The segment's controls lie on the description's first line, the branch's on its second.
bool is_segment(Kolom kolom) { return kolom <= Kolom::L_doorsnede_main; }

QString lengte_tekst(double shown) { return services::double_to_label(shown, false, false, 0, 1); }
QString kw_tekst(double kw) { return services::double_to_label_extra_nauwkeurig(kw, 0, 1); }

// One row of the binding table: the family, its field of the trunk record and how it reads.
struct RijBinding {
    Kolom kolom;
    const char *veld;
    model::Reading reading;
    model::Unit unit;
    QString (*format)(double);
    double minimum;
};

// Each row N binds element N of these fields; the step after a user's edit is the row's own.
const RijBinding rij_bindingen[] = {
    {Kolom::E_lengte_main, "main_lengte", model::Reading::number, model::Unit::length, &lengte_tekst, 0},
    {Kolom::E_kw_sub, "sub_kw", model::Reading::number, model::Unit::none, &kw_tekst, 0},
    {Kolom::E_lengte_sub, "sub_lengte", model::Reading::number, model::Unit::length, &lengte_tekst, 0},
    {Kolom::SE_Br_veiligheid_plus, "sub_fuse_plus", model::Reading::spin_value, model::Unit::none, nullptr, 0},
    {Kolom::CB_restartL123, "sub_restartL123", model::Reading::checked, model::Unit::none, nullptr, 0},
    {Kolom::E_omschr, "sub_omschr", model::Reading::text, model::Unit::none, nullptr, 0},
};

} // namespace

const char *kolom_naam(Kolom kolom) { return kolom_namen[int(kolom)]; }

QLineEdit *Velmou4Rij::edit(Kolom kolom) const { return qobject_cast<QLineEdit *>((*this)[kolom]); }
QLabel *Velmou4Rij::label(Kolom kolom) const { return qobject_cast<QLabel *>((*this)[kolom]); }

void Tvelmou4_form::bouw_rijen()
{
    auto *grid = qobject_cast<QGridLayout *>(ui_->P_rijen->layout());
    // Line 0 holds the column headings; row N's segment takes grid lines 2N - 1 and 2N, its
    // branch 2N and 2N + 1, so that the segment lies half a row above its branch.
    for (int n = 1; n <= aantal_rijen + 1; ++n) {
        Velmou4Rij &r = rijen_[std::size_t(n - 1)];
        r.n = n;
        QWidget houder;
        Ui::velmou4_row beschrijving;
        beschrijving.setupUi(&houder);
        auto *regel = qobject_cast<QGridLayout *>(houder.layout());
        while (regel->count() > 0) {
            int lijn_in_regel = 0, kolom_in_regel = 0, rs = 0, cs = 0;
            regel->getItemPosition(0, &lijn_in_regel, &kolom_in_regel, &rs, &cs);
            QLayoutItem *item = regel->takeAt(0);
            QWidget *control = item->widget();
            delete item;
            const std::optional<Kolom> kolom = control ? kolom_van(control->objectName()) : std::nullopt;
            if (!kolom) {
                delete control;
                continue;
            }
            // The closing segment has no branch: only its description stands beside it.
            if (n > aantal_rijen && !is_segment(*kolom) && *kolom != Kolom::E_omschr) {
                delete control;
                continue;
            }
            control->setObjectName(control->objectName() + QString::number(n));
            const int lijn = 2 * n - 1 + (n > aantal_rijen ? 0 : lijn_in_regel);
            grid->addWidget(control, lijn, kolom_in_regel, 2, cs);
            const QVariant sleutel = control->property("helpKey");
            if (sleutel.isValid())
                set_help_key(control, sleutel.toString());
            r.controls[std::size_t(*kolom)] = control;
        }
    }
    // The ring's way back to the feed is told below its closing segment.
    grid->addWidget(ui_->L_verklaring_laatste_stuk, 2 * (aantal_rijen + 1) + 1, 0, 1, 3);
    grid->setColumnStretch(int(Kolom::E_omschr), 1);
    grid->setRowStretch(2 * (aantal_rijen + 1) + 2, 1);
}

void Tvelmou4_form::bind_rijen()
{
    for (const Velmou4Rij &r : rijen_) {
        const int n = r.n;
        for (const RijBinding &b : rij_bindingen) {
            QWidget *control = r[b.kolom];
            if (!control)
                continue;
            model::FieldBinding binding{.control = control,
                                        .field = model::field_of([]() -> model::lijst41 & { return huidige_trunk(); }, b.veld, n),
                                        .reading = b.reading,
                                        .unit = b.unit,
                                        .minimum = b.minimum,
                                        .marks_stale = false,
                                        .undo = false};
            if (b.format)
                binding.format = b.format;
            if (b.kolom == Kolom::SE_Br_veiligheid_plus) {
                binding.step = [this, n](model::Change &change) {
                    // Only the steps the device lists know are taken; any other becomes 0.
                    const int stap = model::check_range_fuse_plus(4, 42, QString(), change.text);
                    huidige_trunk().sub_fuse_plus[n] = stap;
                    rij(n).edit(Kolom::E_fuse_sub)->setText(QStringLiteral(" ?"));
                    rij_ingevoerd(n);
                };
            } else if (b.kolom == Kolom::CB_restartL123) {
                binding.step = [this](model::Change &) { zet_sub_restartL123(); };
            } else if (b.kolom != Kolom::E_omschr) {
                binding.step = [this, n](model::Change &) { rij_ingevoerd(n); };
            }
            binder_->bind(std::move(binding));
        }
        if (auto *box = qobject_cast<QComboBox *>(r[Kolom::CB_aftakkingIsmotor])) {
            model::FieldBinding binding{.control = box, .reading = model::Reading::item_index, .marks_stale = false, .undo = false};
            binding.step = [this, n, box](model::Change &) { zet_aftakking_type(n, box->currentIndex()); };
            binder_->bind(std::move(binding));
        }
    }
}

void Tvelmou4_form::rij_ingevoerd(int n) { check_aantal_aftakkingen_tijdens_invoeren(huidige_trunk(), n); }

} // namespace velmo::trunk
