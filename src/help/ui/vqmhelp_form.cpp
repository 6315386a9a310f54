#include "help/ui/vqmhelp_form.h"

#include "help/help_file.h"
#include "platform/state_reset.h"
#include "platform/ui/controls.h"
#include "platform/ui/panel.h"
#include "services/boodschap.h"
#include "services/button_texts.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "services/settings_access.h"
#include "services/start_checks.h"
#include "services/startup_state.h"
#include "services/text_file_helpers.h"
#include "ui_vqmhelp_form.h"
#include "ui_vqmhelpzieook_form.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextDocument>
#include <QTextEdit>
#include <cmath>

namespace velmo::help {

namespace {

constexpr int help_frame_colour = 0x03B847;     // RGB(71,184,3)
constexpr int help_paper_colour = 0xE1FFFF;     // RGB(255,255,225)
constexpr int help_text_colour = 0x884400;      // RGB(0,68,136)
constexpr int help_search_red = 0x0000FF;       // RGB(255,0,0)
constexpr int help_font_size_default = 13;

QString help_setting(const char *name)
{
    return services::read_from_registry(services::keyname_registry_tbv_generalsettings, QString::fromLatin1(name));
}

void store_help_setting(const char *name, const QString &value)
{
    services::write_to_registry(services::keyname_registry_tbv_generalsettings, QString::fromLatin1(name), value);
}

QString in_language(QStringView key) { return services::interface_text(key); }

QString help_folder_file(const QString &name) { return services::dir_help + QLatin1Char('/') + name; }

HelpPictureWindow &help_picture_window()
{
    static HelpPictureWindow installed;
    return installed;
}

HelpProgress &help_progress()
{
    static HelpProgress installed;
    return installed;
}

// As at program start: no splash installed.
const platform::StateReset help_progress_reset([] { help_progress() = {}; });

// The splash of a whole-file view: 22 steps, one after the first line and one per twentieth
// of the file, filled at the end.
class FileViewSplash {
public:
    FileViewSplash(QStringView title_key, qsizetype lines)
        : every(std::max<qsizetype>(1, qsizetype(std::nearbyint(double(lines) / 20.0 - 0.5))))
    {
        if (help_progress().open)
            help_progress().open(services::catalogue_text(title_key, 0), services::catalogue_text(title_key, 1),
                                 services::catalogue_text(title_key, 2), 22);
    }
    ~FileViewSplash()
    {
        for (int i = 0; i < 2; ++i)
            step();
        if (help_progress().close)
            help_progress().close();
    }
    FileViewSplash(const FileViewSplash &) = delete;
    FileViewSplash &operator=(const FileViewSplash &) = delete;
    void line_done(qsizetype index)
    {
        if (index == 0 || (index + 1) % every == 0)
            step();
    }

private:
    static void step()
    {
        if (help_progress().step)
            help_progress().step();
    }
    qsizetype every;
};

} // namespace

Tvqmhelp_form::Tvqmhelp_form(QWidget *parent) : Form(QStringLiteral("vqmhelp_form"), parent)
{
    Ui::vqmhelp_form ui;
    setup_ui(ui);
    P_top = ui.P_top;
    P_left = ui.P_left;
    P_kantlijnmarge = ui.P_kantlijnmarge;
    P_panel_image = ui.P_panel_image;
    P_bottom = ui.P_bottom;
    Memo1 = ui.Memo1;
    QLabel *const images[6] = {ui.Image1, ui.Image2, ui.Image3, ui.Image4, ui.Image5, ui.Image6};
    std::copy(std::begin(images), std::end(images), std::begin(Image));
    B_terug = ui.B_terug;
    B_zie_ook = ui.B_zie_ook;
    B_close = ui.B_close;
    CbB_zoek = ui.CbB_zoek;
    B_zoek = ui.B_zoek;
    B_zoeknext = ui.B_zoeknext;
    B_alles = ui.B_alles;
    B_Abbreviations = ui.B_Abbreviations;
    CbB_font = ui.CbB_font;
    SPIN_fontsize = ui.SPIN_fontsize;
    L_fontsize = ui.L_fontsize;
    L_terinfo_klikken_op_plaatjes = ui.L_terinfo_klikken_op_plaatjes;

    for (platform::Panel *frame : {P_top, P_left, P_panel_image, P_bottom})
        platform::set_colour(frame, help_frame_colour);
    platform::set_colour(P_kantlijnmarge, help_paper_colour);
    platform::set_colour(Memo1, help_paper_colour);
    platform::set_font_colour(Memo1, help_text_colour);
    platform::set_colour(CbB_font, 0xDFDFDF);

    connect(B_zie_ook, &QPushButton::clicked, this, [this] { B_zie_ookClick(); });
    // Closing the viewer closes the enlarged picture beside it.
    connect(B_close, &QPushButton::clicked, this, [] {
        if (help_picture_window().close)
            help_picture_window().close();
    });
    connect(B_terug, &QPushButton::clicked, this, [this] { B_terugClick(); });
    connect(B_zoek, &QPushButton::clicked, this, [this] { B_zoekClick(); });
    connect(B_zoeknext, &QPushButton::clicked, this, [this] { B_zoeknextClick(); });
    connect(B_alles, &QPushButton::clicked, this, [this] { B_allesClick(); });
    connect(B_Abbreviations, &QPushButton::clicked, this, [this] { B_AbbreviationsClick(); });
    connect(CbB_font, &QComboBox::activated, this, [this](int index) { font_chosen(index); });
    connect(SPIN_fontsize, &QSpinBox::valueChanged, this, [this](int size) { font_size_changed(size); });
    for (int k = 0; k < 6; ++k) {
        on_click(Image[k], [this, k] { ImageClick(k); });
        on_double_click(Image[k], [this, k] { ImageClick(k); });
    }
    set_key_preview(true);
    on_key([this](QKeyEvent &event) { return key(event); });
}

bool open_help_picture_window(const QString &nl, const QString &en, const QString &de, const QString &file)
{
    if (!help_picture_window().open)
        return false;
    help_picture_window().open(nl, en, de, file);
    return true;
}

void set_help_picture_window(HelpPictureWindow window) { help_picture_window() = std::move(window); }

void Tvqmhelp_form::ImageClick(int index)
{
    const QString &name = services::infoHelp.image_filenaam[std::size_t(index)];
    if (name.size() <= 1 || !help_picture_window().open)
        return;
    L_terinfo_klikken_op_plaatjes->setVisible(false);
    // The picture's place on the page names the window.
    static constexpr const char16_t *titles[6] = {
        u"help.vqmhelp_form.picture_top", u"help.vqmhelp_form.picture_2", u"help.vqmhelp_form.picture_3",
        u"help.vqmhelp_form.picture_4",   u"help.vqmhelp_form.picture_5", u"help.vqmhelp_form.picture_bottom"};
    const QStringView title = titles[index];
    help_picture_window().open(services::catalogue_text(title, 0), services::catalogue_text(title, 1),
                               services::catalogue_text(title, 2), help_folder_file(name));
}

void Tvqmhelp_form::initialize_vqmhelp()
{
    shown_picture_hints = 0;
    filling_fonts = true;
    CbB_font->clear();
    if (services::taal >= 0 && services::taal <= 2)
        CbB_font->addItem(in_language(u"help.vqmhelp_form.change_font"));
    for (const char *name : {"Linux Libertine G", "Calibri", "MS Sans Serif", "Times New Roman"})
        CbB_font->addItem(QString::fromLatin1(name));
    CbB_font->setCurrentIndex(0);
    // A stored font that the list does not offer shows as Times New Roman; the setting stays.
    const QString stored = help_setting("Helptextfontname").toUpper();
    QString font = QStringLiteral("Times New Roman");
    bool matched = false;
    for (int i = 0; i < CbB_font->count() && !matched; ++i)
        if (CbB_font->itemText(i).toUpper() == stored) {
            font = CbB_font->itemText(i);
            matched = true;
        }
    if (!matched)
        CbB_font->setCurrentIndex(CbB_font->count() - 1);
    // The default size where none is stored or the stored one is no number: a size of 0
    // would make the text unreadable.
    bool is_number = false;
    int size = help_setting("Helptextfontsize").toInt(&is_number);
    if (!is_number || size < 1)
        size = help_font_size_default;
    // Three points per zoom step; the stored size stays free of it.
    size += 3 * services::gezoomed_aantalkeren;
    font_size_shown = size;
    platform::set_font(Memo1, font, std::max(size, 1), 0);
    SPIN_fontsize->setValue(std::clamp(size, SPIN_fontsize->minimum(), SPIN_fontsize->maximum()));
    L_fontsize->setText(QString::number(size));
    L_fontsize->setVisible(true);
    filling_fonts = false;
}

void Tvqmhelp_form::reset_state()
{
    B_alles->setVisible(true);
    B_Abbreviations->setVisible(true);
    CbB_zoek->setVisible(false);
    B_zoeknext->setVisible(false);
}

QString Tvqmhelp_form::text() const { return Memo1->toPlainText(); }

void Tvqmhelp_form::show_text(const QStringList &lines)
{
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    QTextCursor start = Memo1->textCursor();
    start.movePosition(QTextCursor::Start);
    Memo1->setTextCursor(start);
    Memo1->verticalScrollBar()->setValue(0);
}

QStringList Tvqmhelp_form::check_pictures()
{
    // A missing picture is said in the topic's text, not in a box in front of it.
    QStringList missing;
    services::lijstinfoHelp &reference = services::infoHelp;
    if (reference.image_filenaam[0].size() <= 1)
        return missing;
    for (QString &name : reference.image_filenaam) {
        if (name.size() <= 1)
            continue;
        const QString path = help_folder_file(name);
        if (QFileInfo::exists(path))
            continue;
        missing << path;
        name.clear();
    }
    if (reference.image_filenaam[0].size() > 1 && shown_picture_hints <= 1) {
        ++shown_picture_hints;
        L_terinfo_klikken_op_plaatjes->setVisible(true);
    }
    return missing;
}

void Tvqmhelp_form::fill_see_also()
{
    const services::lijstinfoHelp &reference = services::infoHelp;
    B_zie_ook->setVisible(reference.zie_ook[0].visible.size() > 1);
    if (!B_zie_ook->isVisibleTo(this))
        return;
    QListWidget *list = vqmhelpzieook_form().list();
    list->clear();
    for (const services::HelpSeeAlso &entry : reference.zie_ook)
        if (entry.visible.size() > 1)
            list->addItem(QLatin1Char(' ') + entry.visible);
}

void Tvqmhelp_form::show_pictures()
{
    for (QLabel *image : Image)
        image->setVisible(false);
    const services::lijstinfoHelp &reference = services::infoHelp;
    const bool with_pictures = reference.image_filenaam[0].size() > 1;
    place_window(with_pictures);
    if (!with_pictures) {
        P_panel_image->setFixedWidth(pixels(30));
        return;
    }
    P_panel_image->setFixedWidth(pixels(272));
    const int width = pixels(220);
    const int highest = pixels(174);
    for (int k = 0; k < 6; ++k) {
        if (reference.image_filenaam[k].size() <= 1)
            continue;
        const QPixmap picture(help_folder_file(reference.image_filenaam[k]));
        if (picture.isNull() || picture.width() <= 0)
            continue;
        int w = width;
        int h = int(std::nearbyint(double(picture.height()) * w / picture.width()));
        if (h > highest) {
            w = int(std::nearbyint(double(width) * highest / h));
            h = highest;
        }
        Image[k]->setPixmap(picture);
        Image[k]->setFixedSize(w, h);
        Image[k]->setVisible(true);
    }
}

void Tvqmhelp_form::place_window(bool with_pictures)
{
    // Narrower by the picture column without pictures; centred a little left of the middle,
    // at most nine tenths of the screen high.
    const int width = pixels(1266) - (with_pictures ? 0 : pixels(242));
    int height = pixels(880);
    int left = 1;
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        height = std::min(height, int(std::nearbyint(0.9 * area.height())));
        left = std::max(1, int(std::nearbyint(area.width() / 2.0 - width / 2.0)) - pixels(40));
    }
    resize(width, height);
    move(left, y());
}

void Tvqmhelp_form::load_help_text_nuecht()
{
    using services::infoHelp;
    const int language = services::taal;
    // F1 before any field gave a key opens nothing.
    if (infoHelp.item_tag.isEmpty())
        return;
    // The opening state.
    if (language >= 0 && language <= 2)
        setWindowTitle(QString(33, QLatin1Char(' ')) + services::catalogue_text(u"help.vqmhelp_form.title", language));
    B_alles->setVisible(true);
    B_Abbreviations->setVisible(true);
    if (!isVisible())
        services::infoHelp_vorig = infoHelp;
    B_terug->setVisible(infoHelp.eerste_vertoning_geweest);
    // A topic reached through the see-also list, or shown again, offers no further list.
    if (infoHelp.eerste_vertoning_geweest)
        infoHelp.zie_ook[0].visible.clear();
    infoHelp.eerste_vertoning_geweest = true;
    L_terinfo_klikken_op_plaatjes->setVisible(false);

    const QStringList missing_pictures = check_pictures();
    QStringList file_lines;
    int index = -1;
    if (!services::open_filestream_read(file_lines, help_file_path(language), index))
        return;
    const HelpTopic topic = find_help_topic(file_lines, infoHelp.item_tag);
    found = topic.found;
    QStringList lines{QString()};
    if (found) {
        if (!infoHelp.item_omschr.isEmpty() && language >= 0 && language <= 2) {
            const QString indent(infoHelp.item_omschr.size() > 92 ? 6 : 34, QLatin1Char(' '));
            const QString label = in_language(u"help.vqmhelp_form.see_also_label");
            lines << indent + label + QLatin1Char('"') + infoHelp.item_omschr + QLatin1Char('"');
            const int n = int(std::nearbyint(infoHelp.item_omschr.size() * 1.15));
            lines << (indent + QString(n, QChar(0x2550)) + QString(17, QChar(0x2550))).left(86);
            lines << QStringLiteral(" ");
            setWindowTitle(QString(15, QLatin1Char(' ')) + label + infoHelp.item_omschr);
        }
        lines += topic.lines;
        fill_see_also();
    } else {
        // Not written yet: say so plainly instead of showing nothing.
        lines += no_topic_lines(language, infoHelp.item_tag);
        B_zie_ook->setVisible(false);
    }
    for (const QString &path : missing_pictures)
        lines << QStringLiteral(" ") << services::catalogue_text(u"help.picture.not_present", language, {path});
    lines << QStringLiteral(" ");
    show_text(lines);
    show_pictures();
    if (infoHelp.item_tag == QLatin1String("waitforall"))
        B_allesClick();
    if (!isVisible()) {
        Memo1->setFocus();
        show_modal();
    }
}

void Tvqmhelp_form::B_zie_ookClick()
{
    Tvqmhelpzieook_form &chooser = vqmhelpzieook_form();
    QListWidget *list = chooser.list();
    // As many lines as the font lets fit, the list's bottom near the see-also button.
    const double points = list->font().pointSizeF();
    const int limit = points >= 13 ? 20 : points >= 12 ? 25 : points >= 11 ? 30 : 40;
    const int n = std::min(list->count(), limit);
    const int line = points >= 13 ? 19 : points >= 12 ? 18 : points >= 11 ? 17 : 16;
    const int spare = points >= 12 ? 100 : 80;
    const int height = pixels(n * line + spare);
    chooser.resize(chooser.width(), height);
    const QPoint button = B_zie_ook->mapToGlobal(QPoint(0, 0));
    chooser.move(x() + pixels(200), std::max(2, button.y() + pixels(45) - height));
    list->setCurrentRow(-1);
    list->clearSelection();
    list->setVisible(true);
    list->setFocus();
    chooser.show_modal();
    const QList<QListWidgetItem *> chosen = list->selectedItems();
    if (chosen.isEmpty())
        return;
    const int i = list->row(chosen.first());
    if (i < 0 || i >= int(services::infoHelp.zie_ook.size()))
        return;
    services::lijstinfoHelp &reference = services::infoHelp;
    const services::HelpSeeAlso entry = reference.zie_ook[std::size_t(i)];
    reference.item_tag = entry.link;
    reference.item_omschr = entry.visible;
    reference.image_filenaam = entry.images;
    load_help_text_nuecht();
}

void Tvqmhelp_form::B_terugClick()
{
    services::infoHelp = services::infoHelp_vorig;
    services::infoHelp.eerste_vertoning_geweest = false;
    load_help_text_nuecht();
}

bool Tvqmhelp_form::zoek_in_rtf()
{
    const QString wanted = CbB_zoek->currentText();
    QTextCursor hit;
    if (!wanted.isEmpty() && startpos >= 0)
        hit = Memo1->document()->find(wanted, startpos);
    if (hit.isNull()) {
        startpos = -1;
        return false;
    }
    startpos = hit.selectionEnd();
    Memo1->setFocus();
    Memo1->setTextCursor(hit);
    return true;
}

void Tvqmhelp_form::B_zoekClick()
{
    if (!CbB_zoek->isVisibleTo(this)) {
        CbB_zoek->setVisible(true);
        CbB_zoek->setFocus();
        return;
    }
    startpos = 0;
    B_zoeknext->setVisible(zoek_in_rtf());
}

void Tvqmhelp_form::B_zoeknextClick()
{
    if (zoek_in_rtf())
        return;
    B_zoeknext->setVisible(false);
    platform::set_colour(CbB_zoek, help_search_red);
    services::toon_bericht(QStringLiteral("services.notes_search.nothing_more_found"));
    platform::set_colour(CbB_zoek, help_paper_colour);
}

void Tvqmhelp_form::B_allesClick()
{
    B_alles->setVisible(false);
    L_terinfo_klikken_op_plaatjes->setVisible(false);
    B_Abbreviations->setVisible(true);
    for (QLabel *image : Image)
        image->setVisible(false);
    QStringList file_lines;
    int index = -1;
    if (services::open_filestream_read(file_lines, help_file_path(services::taal), index)) {
        QStringList lines;
        for (int i = 0; i < 10; ++i)
            lines << QString();
        const int language = services::taal;
        if (language >= 0 && language <= 2) {
            const int indent = language == 2 ? 67 : 69;
            lines << QString(indent, QLatin1Char(' '))
                         + in_language(u"help.vqmhelp_form.all_collected");
            lines << QString();
            lines << QString(indent, QLatin1Char(' '))
                         + in_language(u"help.vqmhelp_form.search_all");
        }
        for (int i = 0; i < 18; ++i)
            lines << QString();
        {
            FileViewSplash splash(u"help.vqmhelp_form.splash_combine", file_lines.size());
            const QStringList shown = all_topics_lines(file_lines);
            for (qsizetype i = 0; i < shown.size(); ++i) {
                lines << shown[i];
                splash.line_done(i);
            }
            show_text(lines);
        }
        B_zoek->setFocus();
    }
    B_terug->setVisible(services::infoHelp.item_tag != QLatin1String("waitforall"));
}

void Tvqmhelp_form::B_AbbreviationsClick()
{
    B_Abbreviations->setVisible(false);
    L_terinfo_klikken_op_plaatjes->setVisible(false);
    B_alles->setVisible(true);
    for (QLabel *image : Image)
        image->setVisible(false);
    QStringList file_lines;
    int index = -1;
    if (services::open_filestream_read(file_lines, abbreviations_file_path(), index)) {
        FileViewSplash splash(u"help.vqmhelp_form.splash_abbreviations", file_lines.size());
        const QStringList shown = abbreviation_lines(file_lines);
        for (qsizetype i = 1; i < shown.size(); ++i)
            splash.line_done(i);
        show_text(shown);
    }
    B_terug->setVisible(true);
}

void Tvqmhelp_form::font_chosen(int index)
{
    if (filling_fonts || index <= 0)
        return;
    const QString name = CbB_font->itemText(index);
    platform::set_font(Memo1, name, Memo1->font().pointSizeF(), 0);
    store_help_setting("Helptextfontname", name);
}

void Tvqmhelp_form::font_size_changed(int size)
{
    if (filling_fonts)
        return;
    const int step = size - font_size_shown;
    font_size_shown = size;
    platform::set_font(Memo1, {}, std::max(size, 1), 0);
    L_fontsize->setText(QString::number(size));
    L_fontsize->setVisible(true);
    bool is_number = false;
    int stored = help_setting("Helptextfontsize").toInt(&is_number);
    if (!is_number)
        stored = help_font_size_default;
    store_help_setting("Helptextfontsize", QString::number(stored + step));
}

bool Tvqmhelp_form::key(QKeyEvent &event)
{
    const bool only_ctrl = event.modifiers() == Qt::ControlModifier;
    if (only_ctrl && event.key() == Qt::Key_A) {
        Memo1->selectAll();
        return true;
    }
    if (event.key() == Qt::Key_F3 && !only_ctrl) {
        B_zoeknextClick();
        return true;
    }
    if (only_ctrl && event.key() == Qt::Key_F) {
        CbB_zoek->setVisible(true);
        CbB_zoek->setFocus();
        return true;
    }
    return false;
}

Tvqmhelpzieook_form::Tvqmhelpzieook_form(QWidget *parent) : Form(QStringLiteral("vqmhelpzieook_form"), parent)
{
    Ui::vqmhelpzieook_form ui;
    setup_ui(ui);
    ListBox1 = ui.ListBox1;
    platform::set_colour(ListBox1, help_paper_colour);
    platform::set_font_colour(ListBox1, 0xA67000);   // RGB(0,112,166)
    for (platform::Panel *margin : {ui.Panel1, ui.Panel2, ui.Panel3, ui.Panel4})
        platform::set_colour(margin, help_paper_colour);
    // A click on a title chooses it and closes the list.
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { set_modal_result(1); });
}

void set_help_progress(HelpProgress progress) { help_progress() = std::move(progress); }

Tvqmhelp_form &vqmhelp_form()
{
    static QPointer<Tvqmhelp_form> form;   // made again when something deleted it
    if (!form) {
        form = new Tvqmhelp_form;
        form->initialize_vqmhelp();
    }
    return *form;
}

Tvqmhelpzieook_form &vqmhelpzieook_form()
{
    static QPointer<Tvqmhelpzieook_form> form;
    if (!form)
        form = new Tvqmhelpzieook_form;
    return *form;
}

} // namespace velmo::help
