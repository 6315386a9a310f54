#include "trunk/ui/trunk_column_editing.h"

#include "platform/user_interaction.h"
#include "model/data_model.h"
#include "model/entry_ranges.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/form.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "trunk/branch_count.h"
#include "trunk/row_editing.h"

#include "services/language.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QWheelEvent>

#include <algorithm>

namespace velmo::trunk {

namespace {

// The row family of each column and the buttons a click in it shows.
struct KolomFamilie {
    Kolom familie;
    int eerste, laatste; // the rows the column remembers
    QAbstractButton *KolomKnoppen::*knoppen[3];
};
constexpr KolomFamilie kolom_families[bewerk_kolommen] = {
    {Kolom::E_lengte_main,
     1,
     55,
     {&KolomKnoppen::B_copy_mainlengte_omlaag, &KolomKnoppen::B_shift_mainlengte_up, &KolomKnoppen::B_shift_mainlengte_down}},
    {Kolom::SE_Br_veiligheid_plus, 1, 55, {&KolomKnoppen::B_sub_fuse_plus_omlaag, nullptr, nullptr}},
    {Kolom::E_lengte_sub, 1, 55, {&KolomKnoppen::B_sub_lengte_omlaag, nullptr, nullptr}},
    {Kolom::E_kw_sub, 1, 55, {&KolomKnoppen::B_sub_kw_omlaag, nullptr, nullptr}},
    {Kolom::CB_aftakkingIsmotor, 1, 55, {&KolomKnoppen::B_sub_typeofload, nullptr, nullptr}},
    {Kolom::E_omschr, 0, 56, {&KolomKnoppen::B_copy_omschr_down, &KolomKnoppen::B_shift_omschr_up, &KolomKnoppen::B_shift_omschr_down}},
};
const KolomFamilie &familie_van(BewerkKolom kolom) { return kolom_families[std::size_t(kolom)]; }

// The copy-down button of each column, its notice and the record column it fills.
struct KopieKnop {
    BewerkKolom kolom;
    QAbstractButton *KolomKnoppen::*knop;
    model::NoticeFlag vlag;
    const char16_t *melding;
    KopieKolom veld;
};
const KopieKnop kopie_knoppen[] = {
    {BewerkKolom::main_lengte, &KolomKnoppen::B_copy_mainlengte_omlaag, model::NoticeFlag::getoond_B_copy_mainlengte_omlaag,
     u"trunk.velmou4.kopie.main_lengte", KopieKolom::main_lengte},
    {BewerkKolom::sub_lengte, &KolomKnoppen::B_sub_lengte_omlaag, model::NoticeFlag::getoond_B_sub_lengte_omlaag, u"trunk.velmou4.kopie.sub_lengte",
     KopieKolom::sub_lengte},
    {BewerkKolom::typeofload, &KolomKnoppen::B_sub_typeofload, model::NoticeFlag::getoond_B_sub_typeofload_omlaag, u"trunk.velmou4.kopie.typeofload",
     KopieKolom::sub_circuit},
    {BewerkKolom::sub_fuse_plus, &KolomKnoppen::B_sub_fuse_plus_omlaag, model::NoticeFlag::getoond_B_sub_fuse_plus_omlaag,
     u"trunk.velmou4.kopie.fuse_plus", KopieKolom::sub_fuse_plus},
    {BewerkKolom::sub_kw, &KolomKnoppen::B_sub_kw_omlaag, model::NoticeFlag::getoond_B_sub_kw_omlaag, u"trunk.velmou4.kopie.sub_kw", KopieKolom::sub_kw},
};

QString kolom_taalwoord(QStringView key, int taal) { return services::catalogue_text(key, taal); }

} // namespace

KolomBewerken::KolomBewerken(KolomVenster venster) : QObject(venster.form), venster_(std::move(venster))
{
    platform::Form &form = *venster_.form;
    // A press in a field of a column remembers its row; the load type as soon as its box is
    // entered, with the mouse or the keyboard. Every row of a family alike.
    for (const Velmou4Rij &r : *venster_.rijen)
        for (const KolomFamilie &k : kolom_families) {
            QWidget *control = r[k.familie];
            if (!control)
                continue;
            control->installEventFilter(this);
            if (auto *spin = qobject_cast<QSpinBox *>(control))
                if (auto *edit = spin->findChild<QLineEdit *>())
                    edit->installEventFilter(this);
        }
    venster_.omschr0->installEventFilter(this);
    viewport_ = venster_.scroll->viewport();
    viewport_->installEventFilter(this);

    // The column buttons keep their place while hidden, so the rows do not move when they show.
    const KolomKnoppen &knoppen = venster_.knoppen;
    for (const KolomFamilie &k : kolom_families)
        for (QAbstractButton *KolomKnoppen::*naam : k.knoppen)
            if (naam) {
                QWidget *knop = knoppen.*naam;
                QSizePolicy beleid = knop->sizePolicy();
                beleid.setRetainSizeWhenHidden(true);
                knop->setSizePolicy(beleid);
            }
    for (const KopieKnop &k : kopie_knoppen)
        form.on_click(knoppen.*k.knop, [this, kolom = k.kolom] { kopieer_omlaag_knop(kolom); });
    form.on_click(knoppen.B_shift_mainlengte_up, [this] { schuif_main(true); });
    form.on_click(knoppen.B_shift_mainlengte_down, [this] { schuif_main(false); });
    form.on_click(knoppen.B_shift_omschr_up, [this] { schuif_omschr(true); });
    form.on_click(knoppen.B_shift_omschr_down, [this] { schuif_omschr(false); });
    form.on_click(knoppen.B_copy_omschr_down, [this] { kopieer_omschrijving(); });
}

bool KolomBewerken::eventFilter(QObject *watched, QEvent *event)
{
    // One notch of the wheel scrolls the rows 12 pixels, as far as they go.
    // Only pointers are compared before the event's kind is known: the filter also sees the
    // events of controls the closing window is destroying.
    if (event->type() == QEvent::Wheel && watched == viewport_) {
        QScrollBar *balk = venster_.scroll->verticalScrollBar();
        const int delta = static_cast<QWheelEvent *>(event)->angleDelta().y();
        balk->setValue(std::clamp(balk->value() - delta / 10, 0, balk->maximum()));
        return true;
    }
    if (watched == venster_.omschr0 && event->type() == QEvent::Leave) {
        ophalen(BewerkKolom::omschr, QApplication::focusWidget());
        return false;
    }
    const bool druk = event->type() == QEvent::MouseButtonPress;
    const bool binnen = event->type() == QEvent::FocusIn;
    if (!druk && !binnen)
        return false;
    auto *control = qobject_cast<QWidget *>(watched);
    // The spin box's own edit takes the press for its box.
    if (auto *spin = qobject_cast<QSpinBox *>(control ? control->parentWidget() : nullptr))
        control = spin;
    const int kolom = kolom_van(control);
    if (kolom >= 0 && (BewerkKolom(kolom) == BewerkKolom::typeofload ? binnen : druk))
        ophalen(BewerkKolom(kolom), control);
    return false;
}

int KolomBewerken::kolom_van(const QWidget *control) const
{
    if (!control)
        return -1;
    if (control == venster_.omschr0)
        return int(BewerkKolom::omschr);
    for (const Velmou4Rij &r : *venster_.rijen)
        for (int k = 0; k < bewerk_kolommen; ++k)
            if (r[kolom_families[k].familie] == control)
                return k;
    return -1;
}

void KolomBewerken::reset_voor_knoppen_omlaag()
{
    onthouden_.fill(-1);
    for (int k = 0; k < bewerk_kolommen; ++k)
        toon_knoppen(BewerkKolom(k), false);
}

void KolomBewerken::toon_knoppen(BewerkKolom kolom, bool zichtbaar)
{
    for (QAbstractButton *KolomKnoppen::*naam : familie_van(kolom).knoppen)
        if (naam)
            (venster_.knoppen.*naam)->setVisible(zichtbaar);
}

void KolomBewerken::ophalen(BewerkKolom kolom, const QWidget *control)
{
    // At most one column has a remembered row: a click in one forgets the others.
    reset_voor_knoppen_omlaag();
    const KolomFamilie &k = familie_van(kolom);
    int gevonden = -1;
    if (kolom == BewerkKolom::omschr && control && control == venster_.omschr0)
        gevonden = 0;
    // The closing segment 56 is not among the segment rows a button acts on.
    for (int n = std::max(1, k.eerste); gevonden < 0 && control && n <= k.laatste; ++n)
        if (rij(n)[k.familie] == control)
            gevonden = n;
    onthouden_[std::size_t(kolom)] = gevonden;
    toon_knoppen(kolom, kolom == BewerkKolom::omschr || gevonden >= 1);
}

void KolomBewerken::kopieer_omlaag_knop(BewerkKolom kolom)
{
    const KopieKnop *knop = nullptr;
    for (const KopieKnop &k : kopie_knoppen)
        if (k.kolom == kolom)
            knop = &k;
    if (model::getoond(knop->vlag) == 0) {
        const int antwoord = services::boodschap(services::catalogue_message(knop->melding));
        if (antwoord == platform::ResultThird)
            return;
        if (antwoord == platform::ResultSecond)
            model::zet_getoond(knop->vlag, 1);
    }
    const platform::BusyCursor bezig;
    int &r = onthouden_[std::size_t(kolom)];
    if (r < 1 || r > aantal_rijen - 1)
        return;
    const Kolom familie = familie_van(kolom).familie;
    // A protection step goes only into a row that shows one: the row moves on regardless.
    if (kolom == BewerkKolom::sub_fuse_plus && !rij(r + 1)[familie]->isVisibleTo(venster_.rijen_paneel)) {
        ++r;
        return;
    }
    const TrunkRecord trunk = venster_.trunk();
    // A sub-trunk is coupled one branch at a time, with its own number: a copied code would
    // leave a sub-trunk row without one.
    const bool sub = std::visit([&](auto *t) { return t->sub_circuit[r] == 66; }, trunk);
    if (kolom == BewerkKolom::typeofload && sub) {
        services::toon_bericht(u"trunk.velmou4.kopie.sub_geweigerd", {QString::number(r)});
        return;
    }
    const int volgende_rij = r + 1;
    std::visit(
        [&](auto *t) {
            kopieer_omlaag(*t, knop->veld, r);
            // A copied power or load type may make the row the last branch.
            if (kolom == BewerkKolom::sub_kw || kolom == BewerkKolom::typeofload)
                check_aantal_aftakkingen_tijdens_invoeren(*t, volgende_rij);
        },
        trunk);
    r = volgende_rij;
    venster_.rijen_zetten();
    if (venster_.resultaten_verouderd)
        venster_.resultaten_verouderd();
    QWidget *volgende = rij(volgende_rij)[familie];
    if (volgende->isVisibleTo(venster_.rijen_paneel))
        volgende->setFocus();
    onthouden_[std::size_t(kolom)] = volgende_rij;
    toon_knoppen(kolom, true);
}

bool KolomBewerken::do_button_shift(bool omschrijving, bool omhoog)
{
    const int r = onthouden(omschrijving ? BewerkKolom::omschr : BewerkKolom::main_lengte);
    const QStringView weigering = omschrijving ? u"trunk.velmou4.schuif.omschr.weigering" : u"trunk.velmou4.schuif.main.weigering";
    const QStringView melding = omschrijving ? u"trunk.velmou4.schuif.omschr.melding" : u"trunk.velmou4.schuif.main.melding";
    if (model::getoond(venster_.schuif_vlag) == 0) {
        const auto woorden = [&](int taal) {
            // Languages without these words get neither.
            if (taal > 2)
                return QStringList{QString(), QString::number(r), QString()};
            const QString richting = kolom_taalwoord(omhoog ? u"trunk.velmou4.schuif.omhoog" : u"trunk.velmou4.schuif.omlaag", taal);
            const QString staart = omhoog ? services::catalogue_text(omschrijving ? u"trunk.velmou4.schuif.staart_omschr"
                                                                                  : u"trunk.velmou4.schuif.staart_main",
                                                                     taal, {QString::number(r - 1)})
                                          : QStringLiteral(".");
            return QStringList{richting, QString::number(r), staart};
        };
        if (r < 0) {
            services::boodschap(services::catalogue_message_per_language(weigering, woorden));
            return false;
        }
        const int antwoord = services::boodschap(services::catalogue_message_per_language(melding, woorden));
        if (antwoord == 7)
            return false;
        if (antwoord == 2)
            model::zet_getoond(venster_.schuif_vlag, 1);
    }
    if (omschrijving && ((!omhoog && r == 56) || (omhoog && r == 0))) {
        services::boodschap(services::catalogue_message_per_language(u"trunk.velmou4.schuif.omschr.rand", [omhoog](int taal) {
            return QStringList{kolom_taalwoord(omhoog ? u"trunk.velmou4.schuif.bovenste" : u"trunk.velmou4.schuif.onderste", taal)};
        }));
        return false;
    }
    return true;
}

void KolomBewerken::schuif_main(bool omhoog)
{
    if (!do_button_shift(false, omhoog))
        return;
    const int a = onthouden(BewerkKolom::main_lengte);
    const RijBewerking uitkomst = std::visit([&](auto *t) { return schuif_main_lengte(*t, a, omhoog); }, venster_.trunk());
    if (uitkomst.uitkomst == RijBewerking::geweigerd)
        services::toon_bericht(u"trunk.velmou4.schuif.main.verloren", {QString::number(uitkomst.rij)});
    if (uitkomst.uitkomst != RijBewerking::gedaan)
        return;
    venster_.rijen_zetten();
    if (venster_.resultaten_verouderd)
        venster_.resultaten_verouderd();
    toon_knoppen(BewerkKolom::main_lengte, false);
    rij(a)[Kolom::E_lengte_main]->setFocus();
}

void KolomBewerken::schuif_omschr(bool omhoog)
{
    if (!do_button_shift(true, omhoog))
        return;
    const int r = onthouden(BewerkKolom::omschr);
    const RijBewerking uitkomst = std::visit([&](auto *t) { return schuif_omschrijvingen(*t, r, omhoog); }, venster_.trunk());
    if (uitkomst.uitkomst == RijBewerking::geweigerd)
        services::toon_bericht(u"trunk.velmou4.schuif.omschr.verloren", {QString::number(uitkomst.rij)});
    if (uitkomst.uitkomst != RijBewerking::gedaan)
        return;
    venster_.rijen_zetten();
    toon_knoppen(BewerkKolom::omschr, false);
    if (r >= 1)
        rij(r)[Kolom::E_omschr]->setFocus();
}

void KolomBewerken::kopieer_omschrijving()
{
    const int r = onthouden(BewerkKolom::omschr);
    if (!std::visit([&](auto *t) { return kopieer_omschrijving_omlaag(*t, r); }, venster_.trunk()))
        return;
    venster_.rijen_zetten();
    rij(r + 1)[Kolom::E_omschr]->setFocus();
    onthouden_[std::size_t(BewerkKolom::omschr)] = r + 1;
    toon_knoppen(BewerkKolom::omschr, false);
    venster_.knoppen.B_copy_omschr_down->setVisible(true);
}

bool KolomBewerken::aftakkingtussenvoegen(int a)
{
    const RijBewerking uitkomst = std::visit([&](auto *t) { return trunk::aftakkingtussenvoegen(*t, a); }, venster_.trunk());
    if (uitkomst.uitkomst == RijBewerking::geweigerd)
        services::toon_bericht(u"trunk.velmou4.tussenvoegen.verloren", {QString::number(uitkomst.rij)});
    if (uitkomst.uitkomst != RijBewerking::gedaan)
        return false;
    rijen_na_verplaatsing(a);
    return true;
}

bool KolomBewerken::aftakkingverwijderen(int a)
{
    if (std::visit([&](auto *t) { return trunk::aftakkingverwijderen(*t, a); }, venster_.trunk()).uitkomst != RijBewerking::gedaan)
        return false;
    rijen_na_verplaatsing(a);
    return true;
}

void KolomBewerken::rijen_na_verplaatsing(int vanaf)
{
    venster_.rijen_zetten();
    // Another branch in a row changes the segments before it, the rows' phases and the totals:
    // no row shows a result until the next calculation.
    if (venster_.resultaten_verouderd) {
        venster_.resultaten_verouderd();
        return;
    }
    venster_.resultaten_tonen();
    // The calculated sizes stay with their row numbers, which now hold other branches: the moved
    // rows show no result until the next calculation.
    for (int n = vanaf; n <= aantal_rijen; ++n)
        for (Kolom k : {Kolom::E_doorsnede_main, Kolom::E_fuse_sub, Kolom::E_doorsnede_sub})
            if (QLineEdit *edit = rij(n).edit(k); edit && edit->text() != QLatin1String(" -"))
                edit->setText(QStringLiteral(" -"));
}

void toon_branchnr_menu(QMenu &menu, QAction &tussenvoegen, QAction &verwijderen, const platform::Form &form,
                        const Velmou4Rij &rij, const QString &omschrijving)
{
    const QString &d = omschrijving;
    const QString staart = d.isEmpty() || d == QLatin1String(" ") || d == QLatin1String("-") ? QString() : QStringLiteral("   (") + d + QLatin1Char(')');
    const QString n = QString::number(rij.n);
    if (services::taal >= 0 && services::taal <= 2) {
        tussenvoegen.setText(services::catalogue_text(u"trunk.velmou4.menu.tussenvoegen", services::taal, {n, staart}));
        verwijderen.setText(services::catalogue_text(u"trunk.velmou4.menu.verwijderen", services::taal, {n}));
    }
    tussenvoegen.setData(rij.n);
    verwijderen.setData(rij.n);
    QWidget *label = rij[Kolom::L_branchnr];
    menu.popup(label->mapToGlobal(QPoint(form.pixels(20), form.pixels(10))));
}

bool lees_gelijktijdigheid(const QString &text, double &factor)
{
    // Digits with one decimal comma or point, nothing else but blanks around them.
    static const QRegularExpression cijfers(QStringLiteral("^(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    const QString t = text.trimmed();
    if (!cijfers.match(t).hasMatch())
        return false;
    bool ok = false;
    const double value = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !model::entry::simultaneity.holds(value))
        return false;
    factor = value;
    return true;
}

QString gelijktijdigheid_tekst(double factor) { return services::double_to_label_opgegeven_nauwkeurig(factor, 3, 1); }

} // namespace velmo::trunk
