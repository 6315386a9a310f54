#include "zuded/ui/supply_diagram.h"

#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "platform/ui/form.h"
#include "services/language.h"
#include "zuded/ui/design_pixels.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <cmath>

namespace velmo::zuded {

namespace {

// Design-pixel places of the captions and symbols (x, y, width, height).
struct Place {
    const char *name;
    int x, y, w, h;
};

constexpr Place places[] = {
    {"IMG_trafo", 14, 8, 36, 56},
    {"L_trafo_data_1", 60, 8, 120, 18},
    {"L_trafo_data_2", 60, 26, 120, 18},
    {"B_totrafo", 170, 6, 84, 26},
    {"IMG_rail_bovenste_deel", 28, 64, 8, 12},
    {"IMG_veiligheid_trafo", 20, 76, 24, 30},
    {"L_iswelofniet_trafobeveiliging", 60, 74, 120, 18},
    {"L_ingevoerdekA_of_trafokA", 60, 92, 120, 18},
    {"P_pijlvanaftrafo", 28, 106, 8, 14},
    {"L_pijlvanaftrafo1", 0, 0, 0, 0},
    {"L_pijlvanaftrafo2", 0, 0, 0, 0},
    {"IMG_rail_onderste_deel", 28, 106, 8, 14},
    {"P_rail_in_MCC", 8, 120, 244, 6},
    {"L_HVK_busbar1", 0, 0, 0, 0},
    {"L_HVK_busbar2", 44, 128, 110, 18},
    {"L_U_HVK", 160, 128, 94, 18},
    {"L_velmomodule_LS_busbar_Ik", 160, 146, 94, 18},
    {"L_pijlvanaf_HVK_c", 0, 0, 0, 0},
    {"IMG_veiligheid", 20, 164, 24, 30},
    {"L_veiligheid_inschema", 60, 168, 190, 18},
    {"IMG_veiligheid_r2", 20, 198, 24, 26},
    {"L_veiligheid_inschema_r2", 60, 200, 190, 18},
    {"IMG_bovenstevelmo", 28, 226, 8, 10},
    {"L_lijn1", 0, 0, 0, 0},
    {"P_lijn2", 0, 0, 0, 0},
    {"L_lijn3", 0, 0, 0, 0},
    {"L_pijlnaarvelmo", 0, 0, 0, 0},
    {"IMG_afgaandevelmo_achtergrond", 24, 236, 16, 40},
    {"L_doorsnede", 60, 246, 190, 18},
    {"IMG_onderstevelmo", 28, 276, 8, 8},
    {"P_motorscheidingslijn", 0, 0, 0, 0},
    {"IMG_verbruiker", 12, 284, 40, 40},
    {"L_vermogenInSchema", 60, 296, 190, 18},
};

// Bands that open in the diagram only while one of their parts shows, pushing what lies below
// them down: the extra supply cables up to the sub-distributor's busbar, the step-up
// transformer before or after the protection device, the cables behind a step-up and the UPS.
// A band's own parts sit at its `at` plus their offset; everything placed at or below `at`
// moves down by the open bands' heights.
struct Band {
    int at;
    int height;
    const char *parts[5];
};

constexpr Band bands[] = {
    {112, 56, {"P_rail_extravelmo", "IMG_velmo_extravelmo2", nullptr}},
    {160, 40, {"IMG_stepup_sec", nullptr}},
    {161, 48, {"P_extra1", "L_extravelmo_voltagedrop_sec1", "L_extravelmo_voltagedrop_sec2", "L_extravelmo_voltagedrop_sec3", nullptr}},
    {224, 40, {"IMG_stepup_prim", nullptr}},
    {225, 36, {"IMG_UPS_prim", "IMG_UPS_sec", nullptr}},
};

// The parts of the bands (design pixels, y from the top of their band `at`).
struct BandPlace {
    int at;
    Place place;
};

constexpr BandPlace band_places[] = {
    {112, {"P_rail_extravelmo", 8, 44, 244, 6}},
    {112, {"IMG_velmo_extravelmo1", 0, 0, 0, 0}},
    {112, {"IMG_velmo_extravelmo2", 24, 4, 16, 36}},
    {112, {"L_extravelmo_voltagedrop_prim1", 44, 2, 130, 14}},
    {112, {"L_extravelmo_voltagedrop_prim2", 44, 15, 130, 14}},
    {112, {"L_extravelmo_voltagedrop_prim3", 44, 28, 130, 14}},
    {112, {"L_extravelmo_Icu", 180, 2, 74, 14}},
    {160, {"IMG_stepup_sec", 16, 2, 32, 36}},
    {161, {"P_extra1", 8, 40, 244, 6}},
    {161, {"P_extra2", 0, 0, 0, 0}},
    {161, {"P_extra3", 0, 0, 0, 0}},
    {161, {"L_extravelmo_voltagedrop_sec1", 44, 2, 200, 14}},
    {161, {"L_extravelmo_voltagedrop_sec2", 44, 15, 200, 14}},
    {161, {"L_extravelmo_voltagedrop_sec3", 44, 28, 200, 14}},
    {224, {"IMG_stepup_prim", 16, 2, 32, 36}},
    {225, {"IMG_UPS_prim", 18, 4, 28, 28}},
    {225, {"IMG_UPS_sec", 18, 4, 28, 28}},
};

// A design length of the diagram in screen pixels at its window's zoom, as the window's
// controls and fonts are scaled.
int zoomed(const QWidget &panel, int design)
{
    const platform::Form *form = platform::form_of(&panel);
    return form ? form->pixels(design) : scaled(design);
}

bool visible_child(const QWidget &panel, const char *name)
{
    const QWidget *w = panel.findChild<QWidget *>(QString::fromLatin1(name));
    return w && !w->isHidden();
}

bool band_open(const QWidget &panel, const Band &band)
{
    for (const char *const *part = band.parts; *part; ++part)
        if (visible_child(panel, *part))
            return true;
    return false;
}

// How far a place at design height `y` moves down; the parts of the band at `y` (`in_band`)
// move only with the bands above their own.
int shift(const QWidget &panel, int y, bool in_band)
{
    int down = 0;
    for (const Band &band : bands)
        if ((in_band ? band.at < y : band.at <= y) && band_open(panel, band))
            down += band.height;
    return down;
}

// A fixed place moves with the bands open at or above it; a band's part sits in its band.
QRect scaled_rect(const QWidget &panel, const Place &p)
{
    const int y = p.y + shift(panel, p.y, false);
    return {zoomed(panel, p.x), zoomed(panel, y), zoomed(panel, p.w), zoomed(panel, p.h)};
}

QRect scaled_rect(const QWidget &panel, const BandPlace &b)
{
    const int y = b.at + b.place.y + shift(panel, b.at, true);
    return {zoomed(panel, b.place.x), zoomed(panel, y), zoomed(panel, b.place.w), zoomed(panel, b.place.h)};
}

QRect rect_of(const QWidget &panel, const char *name)
{
    for (const Place &p : places)
        if (qstrcmp(p.name, name) == 0)
            return scaled_rect(panel, p);
    for (const BandPlace &b : band_places)
        if (qstrcmp(b.place.name, name) == 0)
            return scaled_rect(panel, b);
    return {};
}

// Places every named part for the bands open now.
void place_parts(QFrame &panel)
{
    const auto place = [&panel](const Place &p) {
        QWidget *w = panel.findChild<QWidget *>(QString::fromLatin1(p.name));
        if (!w)
            return;
        if (p.w == 0) {
            // Arrows and lines of the diagram are drawn; their named parts only carry visibility.
            w->setGeometry(0, 0, 0, 0);
            return;
        }
        w->setGeometry(rect_of(panel, p.name));
        if (p.name[0] == 'I' || p.name[0] == 'P')
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
    };
    for (const Place &p : places)
        place(p);
    for (const BandPlace &b : band_places)
        place(b.place);
    // The step-up transformer's voltages and rating beside whichever of its pictures shows.
    const QWidget *prim = panel.findChild<QWidget *>(QStringLiteral("IMG_stepup_prim"));
    const QWidget *sec = panel.findChild<QWidget *>(QStringLiteral("IMG_stepup_sec"));
    const QWidget *shown = prim && !prim->isHidden() ? prim : sec && !sec->isHidden() ? sec : nullptr;
    if (prim && shown) {
        const int left = prim->x() + prim->width() + zoomed(panel, 5);
        const struct {
            const char *name;
            int down;
        } rows[] = {{"L_stepup_prim_V", 2}, {"L_stepup_kva", 15}, {"L_stepup_sec_v", 29}};
        for (const auto &row : rows)
            if (QWidget *label = panel.findChild<QWidget *>(QString::fromLatin1(row.name))) {
                label->adjustSize();
                label->move(left, shown->y() + zoomed(panel, row.down));
            }
    }
    panel.setMinimumSize(zoomed(panel, 262), zoomed(panel, 330 + shift(panel, 330, false)));
    panel.update();
}

class DiagramPainter final : public QObject {
public:
    explicit DiagramPainter(QFrame &panel) : QObject(&panel), panel_(panel)
    {
        place_parts(panel);
        panel.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &panel_ && event->type() == QEvent::Paint) {
            paint();
            return false;
        }
        return false;
    }

private:
    QRect rect_of(const char *name) const { return zuded::rect_of(panel_, name); }
    // A fixed height of the diagram, moved down by the bands open above it.
    int at(int design) const { return zoomed(panel_, design + shift(panel_, design, false)); }

    // A transformer symbol on the line: two overlapping circles.
    void transformer(QPainter &painter, const QRect &r, int cx) const
    {
        const int d = std::min(r.width(), r.height() * 2 / 3);
        painter.setBrush(panel_.palette().color(QPalette::Window));
        painter.drawEllipse(QRect(cx - d / 2, r.top(), d, d));
        painter.drawEllipse(QRect(cx - d / 2, r.bottom() - d, d, d));
        painter.setBrush(Qt::NoBrush);
    }

    void paint()
    {
        QPainter painter(&panel_);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(panel_.palette().color(QPalette::WindowText));
        pen.setWidthF(std::max(1.0, zoomed(panel_, 2) * 0.75));
        painter.setPen(pen);
        const int cx = zoomed(panel_, 32);
        const auto vline = [&](int y1, int y2) { painter.drawLine(cx, y1, cx, y2); };
        if (visible_child(panel_, "IMG_trafo")) {
            const QRect r = rect_of("IMG_trafo");
            const int d = zoomed(panel_, 26);
            painter.drawEllipse(QRect(cx - d / 2, r.top(), d, d));
            painter.drawEllipse(QRect(cx - d / 2, r.top() + zoomed(panel_, 16), d, d));
            vline(r.top() + zoomed(panel_, 42), at(76));
        }
        if (visible_child(panel_, "IMG_veiligheid_trafo")) {
            painter.drawRect(rect_of("IMG_veiligheid_trafo").adjusted(zoomed(panel_, 5), 0, -zoomed(panel_, 5), 0));
            vline(at(106), rect_of("P_rail_in_MCC").top());
        }
        // The extra supply cables from the main distributor to this one's busbar.
        if (visible_child(panel_, "P_rail_extravelmo")) {
            const QRect rail = rect_of("P_rail_extravelmo");
            painter.fillRect(rail, panel_.palette().color(QPalette::WindowText));
            const QRect cable = rect_of("IMG_velmo_extravelmo2");
            vline(cable.top(), rail.top());
            painter.drawLine(cx - zoomed(panel_, 7), cable.center().y() + zoomed(panel_, 6), cx + zoomed(panel_, 7), cable.center().y() - zoomed(panel_, 6));
            vline(rail.bottom(), rect_of("P_rail_in_MCC").top());
        }
        // The busbar of the distributor.
        const QRect bar = rect_of("P_rail_in_MCC");
        if (visible_child(panel_, "P_rail_in_MCC"))
            painter.fillRect(bar, panel_.palette().color(QPalette::WindowText));
        else
            painter.drawLine(bar.left(), bar.center().y(), bar.right(), bar.center().y());
        vline(bar.bottom(), at(164));
        if (visible_child(panel_, "IMG_stepup_sec"))
            transformer(painter, rect_of("IMG_stepup_sec"), cx);
        if (visible_child(panel_, "P_extra1")) {
            const QRect rail = rect_of("P_extra1");
            painter.fillRect(rail, panel_.palette().color(QPalette::WindowText));
            painter.drawLine(cx - zoomed(panel_, 7), rail.top() - zoomed(panel_, 12), cx + zoomed(panel_, 7), rail.top() - zoomed(panel_, 24));
        }
        int y = at(164);
        if (visible_child(panel_, "IMG_veiligheid")) {
            painter.drawRect(rect_of("IMG_veiligheid").adjusted(zoomed(panel_, 5), 0, -zoomed(panel_, 5), 0));
            y = at(194);
        }
        if (visible_child(panel_, "IMG_veiligheid_r2")) {
            vline(y, at(198));
            painter.drawRect(rect_of("IMG_veiligheid_r2").adjusted(zoomed(panel_, 5), 0, -zoomed(panel_, 5), 0));
            y = at(224);
        }
        if (visible_child(panel_, "IMG_stepup_prim")) {
            const QRect r = rect_of("IMG_stepup_prim");
            vline(y, r.bottom());
            transformer(painter, r, cx);
            y = r.bottom();
        }
        for (const char *ups : {"IMG_UPS_prim", "IMG_UPS_sec"})
            if (visible_child(panel_, ups)) {
                const QRect r = rect_of(ups);
                vline(y, r.top());
                painter.setBrush(panel_.palette().color(QPalette::Window));
                painter.drawRect(r);
                painter.setBrush(Qt::NoBrush);
                painter.drawText(r, Qt::AlignCenter, QStringLiteral("UPS"));
                y = r.bottom();
            }
        // The zuded down to the load, with a slash marking the cable.
        const QRect load = rect_of("IMG_verbruiker");
        vline(y, load.top());
        painter.drawLine(cx - zoomed(panel_, 7), at(262), cx + zoomed(panel_, 7), at(250));
        const bool motor = model::is_motor(model::data_model().schakeling_afgaand);
        if (motor) {
            painter.drawEllipse(load.adjusted(zoomed(panel_, 4), 0, -zoomed(panel_, 4), -zoomed(panel_, 8)));
            painter.drawText(load.adjusted(zoomed(panel_, 4), 0, -zoomed(panel_, 4), -zoomed(panel_, 8)), Qt::AlignCenter, QStringLiteral("M"));
        } else {
            const QRect box = load.adjusted(zoomed(panel_, 6), 0, -zoomed(panel_, 6), -zoomed(panel_, 12));
            painter.drawRect(box);
            painter.drawLine(box.topLeft(), box.bottomRight());
        }
    }

    QFrame &panel_;
};

} // namespace

void install_supply_diagram(QFrame &panel) { new DiagramPainter(panel); }

void plaats_supply_diagram(QFrame &panel) { place_parts(panel); }

} // namespace velmo::zuded
