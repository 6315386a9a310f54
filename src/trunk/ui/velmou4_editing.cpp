#include "trunk/ui/velmou4_editing.h"

#include "trunk/ui/feed_display.h"

#include "dialogs/ui/help_notes_popup.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "model/ui/record_binding.h"
#include "platform/state_reset.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/controls.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "services/number_text.h"
#include "transformer/ui/velmou3_form.h"
#include "trunk/bereken_stamvelmo.h"
#include "trunk/branch_count.h"
#include "trunk/row_editing.h"
#include "trunk/sub_trunk.h"
#include "trunk/ui/feed_display.h"
#include "trunk/ui/velmou41_opener.h"
#include "trunk/ui/velmou4_form.h"
#include "trunk/ui/velmou4_intern.h"

#include "ui_velmou4_form.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QWheelEvent>

namespace velmo::trunk {

namespace {

// The row family of each column and the buttons a click in it shows.
struct BewerkKolomRij {
    Kolom familie;
    int eerste, laatste; // the rows the column remembers
    const char *knoppen[3];
};
constexpr BewerkKolomRij bewerk_kolom_rijen[bewerk_kolommen] = {
    {Kolom::E_lengte_main, 1, 55, {"B_copy_mainlengte_omlaag", "B_shift_mainlengte_up", "B_shift_mainlengte_down"}},
    {Kolom::SE_Br_veiligheid_plus, 1, 55, {"B_sub_fuse_plus_omlaag", nullptr, nullptr}},
    {Kolom::E_lengte_sub, 1, 55, {"B_sub_lengte_omlaag", nullptr, nullptr}},
    {Kolom::E_kw_sub, 1, 55, {"B_sub_kw_omlaag", nullptr, nullptr}},
    {Kolom::CB_aftakkingIsmotor, 1, 55, {"B_sub_typeofload", nullptr, nullptr}},
    {Kolom::E_omschr, 0, 56, {"B_copy_omschr_down", "B_shift_omschr_up", "B_shift_omschr_down"}},
};
const BewerkKolomRij &kolom_rij(BewerkKolom kolom) { return bewerk_kolom_rijen[std::size_t(kolom)]; }

// The copy-down button of each column, its notice and the record column it fills.
struct KopieKnop {
    BewerkKolom kolom;
    const char *knop;
    model::NoticeFlag vlag;
    const char16_t *melding;
    KopieKolom veld;
};
const KopieKnop kopie_knoppen[] = {
    {BewerkKolom::main_lengte, "B_copy_mainlengte_omlaag", model::NoticeFlag::getoond_B_copy_mainlengte_omlaag,
     u"trunk.velmou4.kopie.main_lengte", KopieKolom::main_lengte},
    {BewerkKolom::sub_lengte, "B_sub_lengte_omlaag", model::NoticeFlag::getoond_B_sub_lengte_omlaag, u"trunk.velmou4.kopie.sub_lengte",
     KopieKolom::sub_lengte},
    {BewerkKolom::typeofload, "B_sub_typeofload", model::NoticeFlag::getoond_B_sub_typeofload_omlaag, u"trunk.velmou4.kopie.typeofload",
     KopieKolom::sub_circuit},
    {BewerkKolom::sub_fuse_plus, "B_sub_fuse_plus_omlaag", model::NoticeFlag::getoond_B_sub_fuse_plus_omlaag,
     u"trunk.velmou4.kopie.fuse_plus", KopieKolom::sub_fuse_plus},
    {BewerkKolom::sub_kw, "B_sub_kw_omlaag", model::NoticeFlag::getoond_B_sub_kw_omlaag, u"trunk.velmou4.kopie.sub_kw", KopieKolom::sub_kw},
};

// The parts of the parameter dialog each picture opens it with.
const QStringList delen_trunk_schakeling{QStringLiteral("GB_trunk"), QStringLiteral("P_Tr_schakeling")};
const QStringList delen_branch_velmo{QStringLiteral("GB_branch"), QStringLiteral("P_Br_velmo_ligging"), QStringLiteral("P_Br_velmo_konstruktie")};
const QStringList delen_branch_schakeling{QStringLiteral("GB_branch"), QStringLiteral("P_Br_schakeling")};

// The window was opened from the zuded list for one of its rows: the supply belongs to the list.
bool lijst_modus() { return model::project_globals().laatste_form_dat_aktief_was == 52; }

QString taalwoord(QStringView key, int taal) { return services::catalogue_text(key, taal); }

// Digits with one decimal comma or point, nothing else but blanks around them.
bool lees_factor(const QString &text, double &value)
{
    static const QRegularExpression cijfers(QStringLiteral("^(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    const QString t = text.trimmed();
    if (!cijfers.match(t).hasMatch())
        return false;
    bool ok = false;
    value = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok;
}

QString factor_tekst(double f) { return services::double_to_label_opgegeven_nauwkeurig(f, 3, 1); }

bool &rij1_gewaarschuwd()
{
    static bool gewaarschuwd = false;
    return gewaarschuwd;
}
const platform::StateReset rij1_gewaarschuwd_reset{[] { rij1_gewaarschuwd() = false; }};

} // namespace

Velmou4Bewerken::Velmou4Bewerken(Tvelmou4_form &form) : QObject(&form), form_(form)
{
    Ui::velmou4_form &ui = form.ui();
    // A press in a field of a column remembers its row; the load type as soon as its box is
    // entered, with the mouse or the keyboard. Every row of a family alike.
    for (int n = 1; n <= aantal_rijen + 1; ++n) {
        const Velmou4Rij &r = form.rij(n);
        for (Kolom k : {Kolom::E_lengte_main, Kolom::E_lengte_sub, Kolom::E_kw_sub, Kolom::E_omschr, Kolom::SE_Br_veiligheid_plus,
                        Kolom::CB_aftakkingIsmotor}) {
            QWidget *control = r[k];
            if (!control)
                continue;
            control->installEventFilter(this);
            if (auto *spin = qobject_cast<QSpinBox *>(control))
                if (auto *edit = spin->findChild<QLineEdit *>())
                    edit->installEventFilter(this);
        }
        if (n <= aantal_rijen) {
            r[Kolom::L_branchnr]->setCursor(Qt::PointingHandCursor);
            r[Kolom::L_stamvelmonr_aftakking]->setCursor(Qt::PointingHandCursor);
            form.on_click(r[Kolom::L_branchnr], [this, n] { doe_popup_branchnr_click(n); });
            // The branch's pictures open the branch's parameters.
            form.on_click(r[Kolom::IMG_branchvelmo], [] { open_edit_form_u4(delen_branch_velmo); });
            form.on_click(r[Kolom::IMG_br_fuse], [] { open_edit_form_u4(delen_branch_schakeling); });
        }
    }
    ui.E_omschr0->installEventFilter(this);
    ui.ScrollBox1->viewport()->installEventFilter(this);

    // The column buttons keep their place while hidden, so the rows do not move when they show.
    for (const BewerkKolomRij &k : bewerk_kolom_rijen)
        for (const char *naam : k.knoppen)
            if (naam) {
                QWidget *knop = form.require<QWidget>(QString::fromLatin1(naam));
                QSizePolicy beleid = knop->sizePolicy();
                beleid.setRetainSizeWhenHidden(true);
                knop->setSizePolicy(beleid);
            }
    for (const KopieKnop &k : kopie_knoppen)
        form.on_click(form.require<QAbstractButton>(QString::fromLatin1(k.knop)), [this, kolom = k.kolom] { kopieer_omlaag_knop(kolom); });
    form.on_click(ui.B_shift_mainlengte_up, [this] { schuif_main(true); });
    form.on_click(ui.B_shift_mainlengte_down, [this] { schuif_main(false); });
    form.on_click(ui.B_shift_omschr_up, [this] { schuif_omschr(true); });
    form.on_click(ui.B_shift_omschr_down, [this] { schuif_omschr(false); });
    form.on_click(ui.B_copy_omschr_down, [this] { kopieer_omschrijving(); });

    // The ring: 2 closes the trunk to its feed through segment 56, 1 leaves it open.
    form.binder().bind({.control = ui.CB_ring,
                        .reading = model::Reading::checked,
                        .step = [this](model::Change &) {
                            huidige_trunk().ring = form_.ui().CB_ring->isChecked() ? 2 : 1;
                            form_.zet_stamvelmo_controls();
                        },
                        .marks_stale = false, .undo = false});
    form.binder().bind({.control = ui.E_gelijktijdigheid,
                        .step = [this](model::Change &change) { gelijktijdigheid_ingevoerd(change.text); },
                        .marks_stale = false, .undo = false, .step_when_done = true});

    // The feed's pictures: the trunk's protection and its top piece open the trunk's switching.
    for (QWidget *beeld : {static_cast<QWidget *>(ui.IMG_veiligheid), static_cast<QWidget *>(ui.IMG_stamvelmobovenstestuk)})
        form.on_click(beeld, [] {
            if (!lijst_modus())
                open_edit_form_u4(delen_trunk_schakeling);
        });
    // The trunk's protection field opens the same as its picture.
    form.on_click(ui.E_fuse_main, [] {
        if (!lijst_modus())
            open_edit_form_u4(delen_trunk_schakeling);
    });
    // The picture opens the feed panel's extra-cables dialog, on the first cable.
    form.on_click(ui.IMG_extravelmos, [&form] {
        if (!lijst_modus())
            doe_B_extravelmo_u4(form, 0);
    });
    form.on_click(ui.IMG_trafo1, [this] { trafo_klik(); });
    bouw_menus();
}

void Velmou4Bewerken::bouw_menus()
{
    Ui::velmou4_form &ui = form_.ui();
    branchnr_menu_ = new QMenu(&form_);
    branchnr_menu_->setObjectName(QStringLiteral("PMNU_invoegennieuweaftakking"));
    branchnr_menu_->addAction(ui.PMNU_Aftakkingtussenvoegen);
    branchnr_menu_->addAction(ui.PMNU_Aftakkingverwijderen);
    connect(ui.PMNU_Aftakkingtussenvoegen, &QAction::triggered, this,
            [this] { aftakkingtussenvoegen(form_.ui().PMNU_Aftakkingtussenvoegen->data().toInt()); });
    connect(ui.PMNU_Aftakkingverwijderen, &QAction::triggered, this,
            [this] { aftakkingverwijderen(form_.ui().PMNU_Aftakkingverwijderen->data().toInt()); });

    notitie_menu_ = new QMenu(&form_);
    notitie_menu_->setObjectName(QStringLiteral("PMNU_notitieblok12"));
    notitie_menu_->addAction(ui.PMNU_notitieblok1);
    notitie_menu_->addAction(ui.PMNU_notitieblok2);
    connect(ui.PMNU_notitieblok1, &QAction::triggered, this, [] { dialogs::open_project_note_pad(1); });
    connect(ui.PMNU_notitieblok2, &QAction::triggered, this, [] { dialogs::open_project_note_pad(2); });
    form_.on_click(ui.IMG_notitie, [this] {
        QWidget *beeld = form_.ui().IMG_notitie;
        notitie_menu_->popup(beeld->mapToGlobal(QPoint(form_.pixels(30), -form_.pixels(10))));
    });

    venster_menu_ = new QMenu(&form_);
    venster_menu_->setObjectName(QStringLiteral("PopupMenu1"));
    for (QAction *item : {ui.PMNU_Calculate1, ui.PMNU_Aftakkingerbijeraf, ui.PMNU_Helponcurrentfield, ui.PMNU_rchtrmuisnotitieblok1,
                          ui.PMNU_tipsonoff, ui.PMNU_meldingenonoff})
        venster_menu_->addAction(item);
    connect(ui.PMNU_Calculate1, &QAction::triggered, this, [this] { bereken_eenmaal(); });
    connect(ui.PMNU_Aftakkingerbijeraf, &QAction::triggered, this, [] { services::toon_bericht(u"trunk.velmou4.aftakking_erbij_eraf"); });
    connect(ui.PMNU_Helponcurrentfield, &QAction::triggered, this, [] { services::load_help_text(Qt::Key_F1); });
    connect(ui.PMNU_rchtrmuisnotitieblok1, &QAction::triggered, this, [] { dialogs::open_project_note_pad(1); });
    connect(ui.PMNU_tipsonoff, &QAction::triggered, this, [] {
        if (velmou4_shell().tips_of_meldingen_aanuit)
            velmou4_shell().tips_of_meldingen_aanuit(true);
    });
    connect(ui.PMNU_meldingenonoff, &QAction::triggered, this, [] {
        if (velmou4_shell().tips_of_meldingen_aanuit)
            velmou4_shell().tips_of_meldingen_aanuit(false);
    });
    // The ticks say what this run shows, each time the menu opens.
    connect(venster_menu_, &QMenu::aboutToShow, this, [this] {
        form_.ui().PMNU_tipsonoff->setChecked(model::tips_worden_getoond_in_deze_sessie);
        form_.ui().PMNU_meldingenonoff->setChecked(model::meldingen_worden_getoond_in_deze_sessie);
    });
    for (QWidget *plek : {static_cast<QWidget *>(&form_), static_cast<QWidget *>(ui.ScrollBox1), static_cast<QWidget *>(ui.P_voedingsinfo)})
        platform::set_popup_menu(plek, venster_menu_);
}

bool Velmou4Bewerken::eventFilter(QObject *watched, QEvent *event)
{
    Ui::velmou4_form &ui = form_.ui();
    // One notch of the wheel scrolls the rows 12 pixels, as far as they go.
    if (watched == ui.ScrollBox1->viewport() && event->type() == QEvent::Wheel) {
        QScrollBar *balk = ui.ScrollBox1->verticalScrollBar();
        const int delta = static_cast<QWheelEvent *>(event)->angleDelta().y();
        balk->setValue(std::clamp(balk->value() - delta / 10, 0, balk->maximum()));
        return true;
    }
    if (watched == ui.E_omschr0 && event->type() == QEvent::Leave) {
        ophalen(BewerkKolom::omschr, QApplication::focusWidget());
        return false;
    }
    // Leaving branch 1's power at 0 while later branches have one: the project would not keep
    // the trunk, which is told once a run.
    if (event->type() == QEvent::FocusOut && watched == form_.rij(1)[Kolom::E_kw_sub]) {
        waarschuw_rij1_zonder_vermogen(false);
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

int Velmou4Bewerken::kolom_van(const QWidget *control) const
{
    if (!control)
        return -1;
    if (control == form_.ui().E_omschr0)
        return int(BewerkKolom::omschr);
    for (int n = 1; n <= aantal_rijen + 1; ++n)
        for (int k = 0; k < bewerk_kolommen; ++k)
            if (form_.rij(n)[bewerk_kolom_rijen[k].familie] == control)
                return k;
    return -1;
}

void Velmou4Bewerken::reset_voor_knoppen_omlaag()
{
    onthouden_.fill(-1);
    for (int k = 0; k < bewerk_kolommen; ++k)
        toon_knoppen(BewerkKolom(k), false);
}

void Velmou4Bewerken::toon_knoppen(BewerkKolom kolom, bool zichtbaar)
{
    for (const char *naam : kolom_rij(kolom).knoppen)
        if (naam)
            form_.require<QWidget>(QString::fromLatin1(naam))->setVisible(zichtbaar);
}

void Velmou4Bewerken::ophalen(BewerkKolom kolom, const QWidget *control)
{
    // At most one column has a remembered row: a click in one forgets the others.
    reset_voor_knoppen_omlaag();
    const BewerkKolomRij &k = kolom_rij(kolom);
    int rij = -1;
    if (kolom == BewerkKolom::omschr && control && control == form_.ui().E_omschr0)
        rij = 0;
    // The closing segment 56 is not among the segment rows a button acts on.
    for (int n = std::max(1, k.eerste); rij < 0 && control && n <= k.laatste; ++n)
        if (form_.rij(n)[k.familie] == control)
            rij = n;
    onthouden_[std::size_t(kolom)] = rij;
    toon_knoppen(kolom, kolom == BewerkKolom::omschr || rij >= 1);
}

void Velmou4Bewerken::kopieer_omlaag_knop(BewerkKolom kolom)
{
    const KopieKnop *knop = nullptr;
    for (const KopieKnop &k : kopie_knoppen)
        if (k.kolom == kolom)
            knop = &k;
    if (model::getoond(knop->vlag) == 0) {
        const int antwoord = services::boodschap(services::catalogue_message(knop->melding));
        if (antwoord == 7)
            return;
        if (antwoord == 1)
            model::zet_getoond(knop->vlag, 1);
    }
    const platform::BusyCursor bezig;
    int &r = onthouden_[std::size_t(kolom)];
    if (r < 1 || r > aantal_rijen - 1)
        return;
    const Kolom familie = kolom_rij(kolom).familie;
    // A protection step goes only into a row that shows one: the row moves on regardless.
    if (kolom == BewerkKolom::sub_fuse_plus && !form_.rij(r + 1)[familie]->isVisibleTo(form_.ui().P_rijen)) {
        ++r;
        return;
    }
    model::lijst41 &t = huidige_trunk();
    // A sub-trunk is coupled one branch at a time, with its own number: a copied code would
    // leave a sub-trunk row without one.
    if (kolom == BewerkKolom::typeofload && t.sub_circuit[r] == 66) {
        services::toon_bericht(u"trunk.velmou4.kopie.sub_geweigerd", {QString::number(r)});
        return;
    }
    kopieer_omlaag(t, knop->veld, r);
    ++r;
    const int rij = r;
    // A copied power or load type may make the row the last branch.
    if (kolom == BewerkKolom::sub_kw || kolom == BewerkKolom::typeofload)
        check_aantal_aftakkingen_tijdens_invoeren(t, rij);
    form_.zet_stamvelmo_controls();
    QWidget *volgende = form_.rij(rij)[familie];
    if (volgende->isVisibleTo(form_.ui().P_rijen))
        volgende->setFocus();
    onthouden_[std::size_t(kolom)] = rij;
    toon_knoppen(kolom, true);
}

bool Velmou4Bewerken::do_button_shift(bool omschrijving, bool omhoog)
{
    const int r = onthouden(omschrijving ? BewerkKolom::omschr : BewerkKolom::main_lengte);
    const QStringView weigering = omschrijving ? u"trunk.velmou4.schuif.omschr.weigering" : u"trunk.velmou4.schuif.main.weigering";
    const QStringView melding = omschrijving ? u"trunk.velmou4.schuif.omschr.melding" : u"trunk.velmou4.schuif.main.melding";
    if (model::getoond(model::NoticeFlag::getoond_button_shift_omschr_u4) == 0) {
        const auto woorden = [&](int taal) {
            // Languages without these words get neither.
            if (taal > 2)
                return QStringList{QString(), QString::number(r), QString()};
            const QString richting = taalwoord(omhoog ? u"trunk.velmou4.schuif.omhoog" : u"trunk.velmou4.schuif.omlaag", taal);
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
            model::zet_getoond(model::NoticeFlag::getoond_button_shift_omschr_u4, 1);
    }
    if (omschrijving && ((!omhoog && r == 56) || (omhoog && r == 0))) {
        services::boodschap(services::catalogue_message_per_language(u"trunk.velmou4.schuif.omschr.rand", [omhoog](int taal) {
            return QStringList{taalwoord(omhoog ? u"trunk.velmou4.schuif.bovenste" : u"trunk.velmou4.schuif.onderste", taal)};
        }));
        return false;
    }
    return true;
}

void Velmou4Bewerken::schuif_main(bool omhoog)
{
    if (!do_button_shift(false, omhoog))
        return;
    const int a = onthouden(BewerkKolom::main_lengte);
    const RijBewerking uitkomst = schuif_main_lengte(huidige_trunk(), a, omhoog);
    if (uitkomst.uitkomst == RijBewerking::geweigerd)
        services::toon_bericht(u"trunk.velmou4.schuif.main.verloren", {QString::number(uitkomst.rij)});
    if (uitkomst.uitkomst != RijBewerking::gedaan)
        return;
    form_.zet_stamvelmo_controls();
    toon_knoppen(BewerkKolom::main_lengte, false);
    form_.rij(a)[Kolom::E_lengte_main]->setFocus();
}

void Velmou4Bewerken::schuif_omschr(bool omhoog)
{
    if (!do_button_shift(true, omhoog))
        return;
    const int r = onthouden(BewerkKolom::omschr);
    const RijBewerking uitkomst = schuif_omschrijvingen(huidige_trunk(), r, omhoog);
    if (uitkomst.uitkomst == RijBewerking::geweigerd)
        services::toon_bericht(u"trunk.velmou4.schuif.omschr.verloren", {QString::number(uitkomst.rij)});
    if (uitkomst.uitkomst != RijBewerking::gedaan)
        return;
    form_.zet_stamvelmo_controls();
    toon_knoppen(BewerkKolom::omschr, false);
    if (r >= 1)
        form_.rij(r)[Kolom::E_omschr]->setFocus();
}

void Velmou4Bewerken::kopieer_omschrijving()
{
    const int r = onthouden(BewerkKolom::omschr);
    if (!kopieer_omschrijving_omlaag(huidige_trunk(), r))
        return;
    form_.zet_stamvelmo_controls();
    form_.rij(r + 1)[Kolom::E_omschr]->setFocus();
    onthouden_[std::size_t(BewerkKolom::omschr)] = r + 1;
    toon_knoppen(BewerkKolom::omschr, false);
    form_.ui().B_copy_omschr_down->setVisible(true);
}

void Velmou4Bewerken::doe_popup_branchnr_click(int n)
{
    Ui::velmou4_form &ui = form_.ui();
    const QString d = huidige_trunk().sub_omschr[n];
    const QString staart = d.isEmpty() || d == QLatin1String(" ") || d == QLatin1String("-") ? QString() : QStringLiteral("   (") + d + QLatin1Char(')');
    if (services::taal >= 0 && services::taal <= 2) {
        ui.PMNU_Aftakkingtussenvoegen->setText(velmou4_tekst(u"trunk.velmou4.menu.tussenvoegen", {QString::number(n), staart}));
        ui.PMNU_Aftakkingverwijderen->setText(velmou4_tekst(u"trunk.velmou4.menu.verwijderen", {QString::number(n)}));
    }
    ui.PMNU_Aftakkingtussenvoegen->setData(n);
    ui.PMNU_Aftakkingverwijderen->setData(n);
    QWidget *label = form_.rij(n)[Kolom::L_branchnr];
    branchnr_menu_->popup(label->mapToGlobal(QPoint(form_.pixels(20), form_.pixels(10))));
}

void Velmou4Bewerken::waarschuw_rij1_zonder_vermogen(bool altijd)
{
    const model::lijst41 &t = huidige_trunk();
    bool later = false;
    for (int n = 2; n <= aantal_rijen; ++n)
        later = later || t.sub_kw[n] > 0.0001;
    if (t.sub_kw[1] > 0.0001 || !later || (!altijd && rij1_gewaarschuwd()))
        return;
    if (!altijd)
        rij1_gewaarschuwd() = true;
    services::toon_bericht(u"trunk.velmou4.rij1_zonder_vermogen");
}

void Velmou4Bewerken::aftakkingtussenvoegen(int a)
{
    const RijBewerking uitkomst = trunk::aftakkingtussenvoegen(huidige_trunk(), a);
    if (uitkomst.uitkomst == RijBewerking::geweigerd)
        services::toon_bericht(u"trunk.velmou4.tussenvoegen.verloren", {QString::number(uitkomst.rij)});
    if (uitkomst.uitkomst != RijBewerking::gedaan)
        return;
    rijen_na_verplaatsing(a);
    // The project keeps a trunk only when its first branch has a power.
    if (a == 1)
        waarschuw_rij1_zonder_vermogen(true);
}

void Velmou4Bewerken::aftakkingverwijderen(int a)
{
    const bool had_vermogen = huidige_trunk().sub_kw[1] > 0.0001;
    if (trunk::aftakkingverwijderen(huidige_trunk(), a).uitkomst != RijBewerking::gedaan)
        return;
    rijen_na_verplaatsing(a);
    if (a == 1 && had_vermogen)
        waarschuw_rij1_zonder_vermogen(true);
}

void Velmou4Bewerken::rijen_na_verplaatsing(int vanaf)
{
    form_.zet_stamvelmo_controls();
    bool fout = false;
    form_.schermbijwerken_metberekendegegevens_u4(fout);
    // The calculated sizes stay with their row numbers, which now hold other branches: the moved
    // rows show no result until the next calculation.
    for (int n = vanaf; n <= aantal_rijen; ++n)
        for (Kolom k : {Kolom::E_doorsnede_main, Kolom::E_fuse_sub, Kolom::E_doorsnede_sub})
            if (QLineEdit *edit = form_.rij(n).edit(k); edit && edit->text() != QLatin1String(" -"))
                edit->setText(QStringLiteral(" -"));
}

void Velmou4Bewerken::bereken_eenmaal()
{
    if (!form_.binder().finish_pending())
        return;
    bool stop = false;
    {
        const platform::BusyCursor bezig;
        bereken_stamvelmo(QString(), true, QString(), false, true, false, stop);
    }
    form_.zet_stamvelmo_controls();
    bool fout = stop;
    form_.schermbijwerken_metberekendegegevens_u4(fout);
    form_.zet_totalen();
}

void Velmou4Bewerken::gelijktijdigheid_ingevoerd(const QString &text)
{
    model::DataModel &m = model::data_model();
    model::lijst41 &t = m.trunk[m.stamvelmo_volgnr];
    double factor = 0;
    if (!lees_factor(text, factor) || factor <= 0 || factor > 1) {
        services::toon_bericht(u"trunk.velmou4.gelijktijdigheid.fout", {text, factor_tekst(t.gelijktijdigheid)});
        form_.ui().E_gelijktijdigheid->setText(factor_tekst(t.gelijktijdigheid));
        return;
    }
    t.gelijktijdigheid = factor;
    // The sub-trunks the branches feed take the same simultaneity, as the field's hint says.
    for (int n = 1; n <= aantal_rijen; ++n)
        if (const int s = gekoppelde_substamvelmo(t, n); s > 0 && s != m.stamvelmo_volgnr)
            m.trunk[s].gelijktijdigheid = factor;
}

void Velmou4Bewerken::trafo_klik()
{
    model::DataModel &m = model::data_model();
    model::lijst1 &basis = m.basis_geg_trunk[m.stamvelmo_volgnr];
    const QString vermogen = services::double_to_label(basis.kW, false, false, 0, 0).trimmed();
    if (m.basis_geg_trafo.kW > 0.5 && services::toon_bericht(u"trunk.velmou4.trafo_vraag", {vermogen}) == 1) {
        m.basis_geg_trafo.kW = basis.kW;
        if (auto *kw = transformer::velmou3_form().findChild<QLineEdit *>(QStringLiteral("E_kw")))
            kw->setText(vermogen);
    }
    transformer::start_trafo(false, true);
}

void Velmou4Bewerken::na_rijen_zetten()
{
    Ui::velmou4_form &ui = form_.ui();
    const bool ring = huidige_trunk().ring == 2;
    if (ui.CB_ring->isChecked() != ring)
        ui.CB_ring->setChecked(ring);
    // The parameter dialog's pictures are commands only while the dialog is there; the supply's
    // pictures not while the zuded list owns the supply.
    const bool dialoog = open_edit_form_u4_beschikbaar();
    const bool voeding = !lijst_modus();
    for (QWidget *beeld : {static_cast<QWidget *>(ui.IMG_veiligheid), static_cast<QWidget *>(ui.IMG_stamvelmobovenstestuk)})
        beeld->setCursor(dialoog && voeding ? Qt::PointingHandCursor : Qt::ArrowCursor);
    ui.IMG_extravelmos->setCursor(voeding ? Qt::PointingHandCursor : Qt::ArrowCursor);
    ui.IMG_trafo1->setCursor(Qt::PointingHandCursor);
    ui.IMG_notitie->setCursor(Qt::PointingHandCursor);
    for (int n = 1; n <= aantal_rijen; ++n)
        for (Kolom k : {Kolom::IMG_branchvelmo, Kolom::IMG_br_fuse})
            form_.rij(n)[k]->setCursor(dialoog ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

} // namespace velmo::trunk
