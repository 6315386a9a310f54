// The list result window: the result text with its control lines drawn, the search, the keys
// and the CSV export of the run's export table.
#include "list/ui/Velmou53_form.h"
#include "list/ui/velmou5_panel_colours.h"

#include "files/csv_fields.h"
#include "files/csv_file.h"
#include "list/network/list_transformer_transfer.h"
#include "list/run/list_zuded_run.h"
#include "list/ui/velmou53_print.h"
#include "list/ui/velmou5_form.h"
#include "list/ui/velmou5_velmobladen.h"
#include "list/ui/velmou5_singleline.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/project_globals.h"
#include "platform/code_page.h"
#include "platform/text_writer.h"
#include "platform/ui/controls.h"
#include "platform/windows_colour.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/file_dialogs.h"
#include "services/language.h"
#include "services/note_pads.h"
#include "services/program_state.h"
#include "services/start_checks.h"
#include "services/text_file_helpers.h"
#include "services/ui/vqmmemo_form.h"
#include "texts/ui/window_texts.h"
#include "transformer/transformer_impedance.h"
#include "transformer/ui/velmou3_form.h"
#include "files/calculate_run.h"

#include "ui_Velmou53_form.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextStream>

#include <algorithm>

namespace velmo::list {

namespace {

QPointer<TVelmou53_form> &u53_form_pointer()
{
    static QPointer<TVelmou53_form> form;
    return form;
}

constexpr int u53_pale_yellow = 0x00E1FFFF;  // red 255, green 255, blue 225

// The columns of a data row that hold a number: number, power, current, the drop from the
// origin, the short-circuit, trip and earth-fault currents, length, largest length, drop, the
// derating factors, the ratings and setting, price and hours. The others (tag, description,
// board, voltage, types, cross-section, laying, yes/no columns) are texts.
constexpr int u53_getal_kolommen[] = {0, 5, 7, 9, 10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 23, 24, 25,
                                      26, 27, 28, 29, 30, 32, 34, 37, 41, 42};
constexpr int u53_voedingsrij = 2;

bool is_getal_kolom(int row, int column)
{
    // The supply's row holds no texts but its name and load type: the zeros in its columns
    // without a value take the settings' decimal sign like its figures.
    if (row == u53_voedingsrij)
        return true;
    return row > u53_voedingsrij && std::find(std::begin(u53_getal_kolommen), std::end(u53_getal_kolommen), column)
                                        != std::end(u53_getal_kolommen);
}

// The file the export proposes: the project's name with ".csv" in the project's folder.
QString voorgestelde_naam()
{
    const QString naam = QFileInfo(services::projekt_filenaam).completeBaseName();
    return naam.isEmpty() ? QString() : naam + QStringLiteral(".csv");
}

}  // namespace

QString export_tabel_als_csv(const ListExportTable &table)
{
    QString text;
    QTextStream stream(&text);
    for (int row = 0; row <= table.lijst_velmo_export_rij; ++row) {
        for (int column = 0; column < export_kolommen; ++column) {
            if (column > 0)
                stream << files::CSV_seperator;
            files::write_letters_to_csv(stream, table.cel(row, column), is_getal_kolom(row, column));
        }
        stream << QStringLiteral("\r\n");
    }
    stream.flush();
    return text;
}

TVelmou53_form::TVelmou53_form(QWidget *parent)
    : Form(QStringLiteral("Velmou53_form"), parent), ui_(std::make_unique<Ui::Velmou53_form>())
{
    setup_ui(*ui_);
    setWindowFlags(Qt::Window);
    Ui::Velmou53_form &u = *ui_;
    // A fixed pitch keeps the result table's columns; the size stays the one the zoom gave.
    QFont vast = u.Memo1->font();
    vast.setFamilies({QStringLiteral("Courier New"), QFontDatabase::systemFont(QFontDatabase::FixedFont).family()});
    vast.setStyleHint(QFont::Monospace);
    u.Memo1->setFont(vast);
    u.Memo1->setTabChangesFocus(false);

    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PMNU_velmolijstprinten_uitgebreidbeperkt"));
    popup_->setToolTipsVisible(true);
    uitgebreid_ = popup_->addAction(QStringLiteral("Uitgebreid"));
    uitgebreid_->setObjectName(QStringLiteral("PMNU_velmolijstprinten_uitgebreid"));
    beperkt_ = popup_->addAction(QStringLiteral("Beperkt"));
    beperkt_->setObjectName(QStringLiteral("PMNU_velmolijstprinten_beperkt"));
    verbind_afdrukken_u53(*this);

    on_click(u.B_zoek, [this] { B_zoekClick(); });
    on_click(u.B_zoeknext, [this] { B_zoeknextClick(); });
    on_click(u.B_export, [this] { B_exportClick(); });
    on_click(u.B_Close, [this] { hide(); });
    on_click(u.B_printlijst, [this] {
        const QPoint at = ui_->B_printlijst->mapToGlobal(QPoint(80, -10));
        popup_->popup(at);
    });
    on_click(u.B_ToTrafo, [this] { B_ToTrafoClick(); });
    on_click(u.B_ToCooling, [this] { B_ToCoolingClick(); });
    verbind_velmobladen_u53(*this);
    verbind_singleline_u53(*this, u.BB_singleline, {u.B_printlijst, u.B_velmobladen, u.B_export});
    set_key_preview(true);
    on_key([this](QKeyEvent &event) { return toets(event); });
    on_show([this] {
        ui_->B_zoeknext->hide();
        zoekteller_finddialog_memo = 1;
    });
}

TVelmou53_form::~TVelmou53_form() = default;

void TVelmou53_form::form_53_gereed_zetten(int soort)
{
    Ui::Velmou53_form &u = *ui_;
    u.B_ToTrafo->hide();
    u.B_ToCooling->hide();
    modus_ = soort == 11 ? 5111 : soort == 1 ? 51 : soort;
    u.L_omTypeOverTeBrengen->setText(QString::number(modus_));
    if (modus_ == 5111 || modus_ == 51) {
        if (services::taal >= 0 && services::taal <= 2)
            setWindowTitle(services::catalogue_text(modus_ == 5111 ? u"list.velmou53.titel_lijst" : u"list.velmou53.titel_netwerk",
                                                    services::taal));
        u.B_velmobladen->show();
        u.B_export->show();
        // The single-line diagram needs the network's boards and supply: a plain list has none.
        u.BB_singleline->setEnabled(modus_ == 51);
        // The extended report of a network comes from the main menu's print, after its own
        // network calculation: the disabled item says so.
        uitgebreid_->setEnabled(false);
        if (services::taal >= 0 && services::taal <= 2)
            uitgebreid_->setToolTip(services::catalogue_text(u"list.velmou53.uitgebreid_uit", services::taal));
        // A network run leaves the load the transformer is sized for.
        u.B_ToTrafo->setVisible(modus_ == 51);
    } else if (modus_ == 52) {
        // An energy balance leaves the load and the switchboard's length and heat loss.
        if (services::taal >= 0 && services::taal <= 2)
            setWindowTitle(services::catalogue_text(u"list.velmou53.titel_energiebalans", services::taal));
        u.B_ToTrafo->show();
        u.B_ToTrafo->setEnabled(true);
        u.B_velmobladen->hide();
        u.B_export->hide();
        u.B_ToCooling->show();
        u.B_ToCooling->setEnabled(true);
        u.BB_singleline->setEnabled(false);
        uitgebreid_->setEnabled(true);
        uitgebreid_->setToolTip(QString());
    }
    u.Memo1->clear();
    resultaat_regels_.clear();
    u.B_printlijst->show();
}

void TVelmou53_form::toon_resultaat(const QStringList &regels)
{
    QTextEdit &memo = *ui_->Memo1;
    memo.clear();
    resultaat_regels_ = regels;
    taal_ = services::taal;
    QTextCursor cursor(memo.document());
    QTextCharFormat gewoon;
    gewoon.setFontWeight(QFont::Normal);
    QTextCharFormat vet;
    vet.setFontWeight(QFont::Bold);
    // A page break shows as a rule as wide as the widest line.
    qsizetype breedste = 0;
    for (const QString &line : regels)
        breedste = std::max(breedste, line.size());
    QTextCharFormat lijn;
    lijn.setForeground(QColor(Qt::gray));
    bool is_vet = false, eerste = true;
    for (const QString &line : regels) {
        if (line == QLatin1String("b") || line == QLatin1String("/b")) {
            is_vet = line == QLatin1String("b");
            continue;
        }
        if (!eerste)
            cursor.insertBlock();
        eerste = false;
        QTextBlockFormat blok;
        if (line == QLatin1String("n")) {
            blok.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysAfter);
            cursor.setBlockFormat(blok);
            cursor.insertText(QString(breedste, QChar(0x2500)), lijn);
            continue;
        }
        cursor.setBlockFormat(blok);
        cursor.insertText(line, is_vet ? vet : gewoon);
    }
    memo.moveCursor(QTextCursor::Start);
    ui_->CbB_zoek->hide();
    show();
    raise();
    memo.setFocus(Qt::OtherFocusReason);
}

void TVelmou53_form::resultaat_vervallen()
{
    hide();
    ui_->Memo1->clear();
    resultaat_regels_.clear();
}

bool TVelmou53_form::taal_gewijzigd()
{
    // A run shows its result here as it ends, even one the user closed since.
    if (taal_ < 0 || taal_ == services::taal)
        return false;
    resultaat_vervallen();
    taal_ = -1;
    return true;
}

QStringList TVelmou53_form::getoonde_regels() const
{
    QStringList lines;
    for (QTextBlock block = ui_->Memo1->document()->begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines;
}

bool TVelmou53_form::Find()
{
    const QStringList lines = getoonde_regels();
    const services::NoteMatch match = services::zoek_in_notitie(lines, ui_->CbB_zoek->currentText(), zoekteller_finddialog_memo);
    if (match.found) {
        const int start = ui_->Memo1->document()->findBlockByNumber(match.regel).position() + match.positie;
        QTextCursor cursor = ui_->Memo1->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(start + int(ui_->CbB_zoek->currentText().size()), QTextCursor::KeepAnchor);
        ui_->Memo1->setTextCursor(cursor);
        ui_->Memo1->setFocus(Qt::OtherFocusReason);
        return true;
    }
    platform::set_colour(ui_->CbB_zoek, platform::colours::clRed);
    services::Boodschap warning = services::catalogue_message(u"services.notes_search.nothing_more_found");
    warning.focus = 1;
    services::boodschap(warning);
    platform::set_colour(ui_->CbB_zoek, u53_pale_yellow);
    return false;
}

void TVelmou53_form::B_zoekClick()
{
    QComboBox &zoek = *ui_->CbB_zoek;
    if (zoek.isHidden()) {
        zoek.show();
        zoek.setFocus(Qt::OtherFocusReason);
        return;
    }
    zoek.setFocus(Qt::OtherFocusReason);
    zoekteller_finddialog_memo = 1;
    const QString text = zoek.currentText();
    if (Find())
        ui_->B_zoeknext->show();
    QStringList history;
    for (int i = 0; i < zoek.count(); ++i)
        history << zoek.itemText(i);
    services::onthoud_zoektekst(history, text);
    if (history.size() != zoek.count()) {
        zoek.clear();
        zoek.addItems(history);
        zoek.setEditText(text);
    }
}

void TVelmou53_form::B_zoeknextClick()
{
    if (Find())
        return;
    ui_->B_zoeknext->hide();
    if (!ui_->CbB_zoek->isHidden())
        ui_->CbB_zoek->setFocus(Qt::OtherFocusReason);
}

bool TVelmou53_form::toets(QKeyEvent &event)
{
    if (event.type() != QEvent::KeyPress)
        return false;
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_A && mods == Qt::ControlModifier) {
        ui_->Memo1->selectAll();
        return true;
    }
    if (event.key() == Qt::Key_F && mods == Qt::ControlModifier) {
        B_zoekClick();
        return true;
    }
    if (event.key() == Qt::Key_F3 && mods != Qt::ControlModifier) {
        B_zoeknextClick();
        return true;
    }
    return false;
}

void TVelmou53_form::B_exportClick()
{
    // A run going on rewrites the result the export reads.
    if (files::project_wacht_op_berekening())
        return;
    Ui::Velmou53_form &u = *ui_;
    u.B_export->setEnabled(false);
    // The export goes on whatever the answer to the notice on the CSV settings.
    velmou5_csv_formaat(false);
    platform::FileChoice choice = services::file_dialog(services::FileDialog::network_result_csv_export);
    choice.folder = services::projekt_filepath;
    choice.file_name = voorgestelde_naam();
    std::optional<QString> chosen = platform::interaction().choose_file(choice);
    if (chosen && !chosen->isEmpty()) {
        if (QFileInfo(*chosen).suffix().isEmpty())
            *chosen += QStringLiteral(".csv");
        // UTF-8 with its byte order mark, as the table's export: every character of the
        // results' texts is kept.
        if (files::write_csv_file(*chosen, export_tabel_als_csv(list_zuded_run().lijst_velmo_export))
            && services::toon_bericht(u"list.velmou53.csv_gereed", {QDir::toNativeSeparators(*chosen)}) == 7)
            services::launch_applicatie(*chosen, false, false);
    }
    u.B_export->setEnabled(true);
}

void TVelmou53_form::B_ToTrafoClick()
{
    // A run going on rewrites the load, and the station's records are the run's.
    if (files::project_wacht_op_berekening())
        return;
    Ui::Velmou53_form &u = *ui_;
    // No second action while this one waits for the user.
    QWidget *const knoppen[] = {u.B_Close, u.B_printlijst, u.BB_singleline, u.B_velmobladen, u.B_ToTrafo, u.B_export};
    bool aan[std::size(knoppen)];
    for (std::size_t i = 0; i < std::size(knoppen); ++i) {
        aan[i] = knoppen[i]->isEnabled();
        knoppen[i]->setEnabled(false);
    }
    // The station is written only when the user goes on: Cancel and the note leave it as it was.
    const Overdrachtswaarden waarden = overdrachtswaarden();
    const TrafoTeksten t = trafo_teksten_bepalen(waarden);
    const int antwoord = services::boodschap(services::catalogue_message(u"list.trafo.vraag", {t.P, t.T, t.C, t.D}));
    if (antwoord == platform::ResultThird) {
        services::notitieblok1().set_regels(info_vermogen_versus_verliezen(t, services::taal, waarden.derating));
        const QScreen *screen = QGuiApplication::primaryScreen();
        const int half = screen ? qRound(screen->geometry().width() / 2.0) : 400;
        services::open_notitieblok1(half - 200, 100, 600, 0xFFFFFF, services::catalogue_text(u"list.trafo.info_titel", 0),
                                    services::catalogue_text(u"list.trafo.info_titel", 1),
                                    services::catalogue_text(u"list.trafo.info_titel", 2), true, false);
    } else if (antwoord == platform::ResultFirst) {
        vermogen_naar_trafomodule(waarden);
        model::DataModel &dm = model::data_model();
        transformer::Tvelmou3_form &trafo = transformer::velmou3_form();
        model::toon_melding(model::NoticeFlag::getoond_in_u3_gemiddeldebelasting_nietwijzigen,
                            services::catalogue_message(u"list.trafo.gemiddelde_belasting"));
        asymmetrie_en_harmonischen_naar_trafomodule(waarden);
        model::zet_getoond(model::NoticeFlag::getoond_starthint_u3, 1);
        model::project_globals().trafoform_trafo_is_actief = 1;
        bool stop = false;
        transformer::bepaal_transformator_impedantie(5, 0, QString(), dm.basis_geg_trafo, dm.zlk_trafo, dm.rail, true, stop);
        trafo.zet_alle_controls();
        trafo.starthier_u3_visible();
        transformer::start_trafo(true, true);
        hide();
        if (Tvelmou5_form *list_window = velmou5_form_if_made())
            list_window->FormActivate();
    }
    for (std::size_t i = 0; i < std::size(knoppen); ++i)
        knoppen[i]->setEnabled(aan[i]);
}

void TVelmou53_form::B_ToCoolingClick()
{
    // A run going on rewrites the balance the cabinet takes.
    if (files::project_wacht_op_berekening())
        return;
    kastventilatie_overzetten(overdrachtswaarden());
    velmou5_kastventilatie_tonen();
}

TVelmou53_form &Velmou53_form()
{
    QPointer<TVelmou53_form> &form = u53_form_pointer();
    if (!form) {
        form = new TVelmou53_form;
        texts::zet_teksten_van_venster(form->objectName());
        kleur_panelen_u53(*form);
    }
    return *form;
}

TVelmou53_form *Velmou53_form_if_made() { return u53_form_pointer().data(); }

}  // namespace velmo::list
