#include "trunk/ui/connection_scheme.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <vector>

namespace velmo::trunk {

namespace {

// A load between two conductors (0..3: L1, L2, L3, N; for a single-phase trunk 0 L and 3 N).
struct Last {
    int a, b;
};

// The loads of the two branches drawn; three-phase loads are one motor per branch.
std::array<std::vector<Last>, 2> lasten(Aansluitwijze wijze)
{
    switch (wijze) {
    case Aansluitwijze::eenfase: return {{{{0, 3}}, {{0, 3}}}};
    case Aansluitwijze::fasenul_1: return {{{{0, 3}}, {{1, 3}}}};
    case Aansluitwijze::fasefase_1: return {{{{0, 1}}, {{1, 2}}}};
    case Aansluitwijze::fasenul_2: return {{{{0, 3}, {1, 3}}, {{2, 3}, {0, 3}}}};
    case Aansluitwijze::fasefase_2: return {{{{0, 1}, {1, 2}}, {{2, 0}, {0, 1}}}};
    case Aansluitwijze::driefase: break;
    }
    return {};
}

void stip(QPainter &p, QPointF at)
{
    p.save();
    p.setBrush(Qt::black);
    p.drawEllipse(at, 2.5, 2.5);
    p.restore();
}

// A lamp: a circle with a cross (IEC 60617 S00965), its two connections from the top.
void lamp(QPainter &p, QPointF centre, double r)
{
    p.drawEllipse(centre, r, r);
    const double d = r * 0.7071;
    p.drawLine(centre + QPointF(-d, -d), centre + QPointF(d, d));
    p.drawLine(centre + QPointF(-d, d), centre + QPointF(d, -d));
}

} // namespace

ConnectionScheme::ConnectionScheme(QWidget *parent) : QWidget(parent), ontwerp_hoogte_(std::max(1, fontMetrics().height()))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize ConnectionScheme::sizeHint() const
{
    const double k = std::max(1.0, double(fontMetrics().height()) / ontwerp_hoogte_);
    return {int(380 * k), int(250 * k)};
}

void ConnectionScheme::set_wijze(Aansluitwijze wijze)
{
    if (wijze_ == wijze)
        return;
    wijze_ = wijze;
    update();
}

void ConnectionScheme::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(8, 8, -8, -8);
    const double s = std::min(r.width() / 380.0, r.height() / 250.0);
    p.translate(r.left(), r.top());
    p.scale(s, s);
    QFont letters = font();
    letters.setPixelSize(12);
    p.setFont(letters);
    QPen draad(Qt::black, 1.5);
    p.setPen(draad);

    const bool eenfase = wijze_ == Aansluitwijze::eenfase;
    const bool met_nul = wijze_ != Aansluitwijze::fasefase_1 && wijze_ != Aansluitwijze::fasefase_2;
    // The conductors of the trunk: L1, L2, L3 and N, or L and N.
    std::array<double, 4> y{40, 58, 76, 94};
    if (eenfase)
        y = {58, 0, 0, 76};
    std::array<bool, 4> getekend{true, !eenfase, !eenfase, met_nul || eenfase};
    const std::array<QString, 4> naam{eenfase ? QStringLiteral("L") : QStringLiteral("L1"), QStringLiteral("L2"),
                                      QStringLiteral("L3"), QStringLiteral("N")};

    // The supply: a transformer's two windings, its secondary feeding the trunk.
    const double bron_x = 30, bron_y = (y[0] + (getekend[3] ? y[3] : y[2])) / 2;
    p.drawEllipse(QPointF(bron_x, bron_y - 9), 11, 11);
    p.drawEllipse(QPointF(bron_x, bron_y + 7), 11, 11);
    const double begin = 58, eind = 372;
    for (int c = 0; c < 4; ++c) {
        if (!getekend[c])
            continue;
        p.drawLine(QPointF(bron_x + 11, y[c]), QPointF(eind, y[c]));
        p.drawText(QRectF(eind - 26, y[c] - 16, 26, 14), Qt::AlignRight | Qt::AlignBottom, naam[c]);
    }
    // The protection of the trunk at its start: a cross on each conductor.
    for (int c = 0; c < 4; ++c) {
        if (!getekend[c])
            continue;
        const QPointF m(begin + 6, y[c]);
        p.drawLine(m + QPointF(-4, -4), m + QPointF(4, 4));
        p.drawLine(m + QPointF(-4, 4), m + QPointF(4, -4));
    }

    // Two branches, one per mast: their loads hang below the trunk.
    const double onder = 200;
    const std::array<double, 2> mast{150, 285};
    const auto lasten_per_tak = lasten(wijze_);
    for (int t = 0; t < 2; ++t) {
        const double x = mast[std::size_t(t)];
        // The mast itself, drawn thin and grey behind the loads.
        p.save();
        p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
        p.drawRect(QRectF(x - 45, y[0] - 12, 90, onder + 28 - y[0]));
        p.restore();
        if (wijze_ == Aansluitwijze::driefase) {
            // A three-phase motor (IEC 60617 S00819) on L1, L2 and L3.
            const QPointF m(x, onder);
            for (int c = 0; c < 3; ++c) {
                const double xc = x - 14 + 14 * c;
                p.drawLine(QPointF(xc, y[c]), QPointF(xc, onder - 16 + (c == 1 ? 0 : 4)));
                stip(p, QPointF(xc, y[c]));
            }
            p.drawEllipse(m, 18, 18);
            p.drawText(QRectF(x - 18, onder - 14, 36, 14), Qt::AlignCenter, QStringLiteral("M"));
            p.drawText(QRectF(x - 18, onder, 36, 14), Qt::AlignCenter, QStringLiteral("3~"));
            continue;
        }
        const std::vector<Last> &ls = lasten_per_tak[std::size_t(t)];
        const double stap = ls.size() > 1 ? 44 : 0;
        for (std::size_t i = 0; i < ls.size(); ++i) {
            const double lx = x - stap / 2 + stap * double(i);
            const QPointF centre(lx, onder - 10 * double(i % 2));
            const double straal = 10;
            const double xa = lx - 6, xb = lx + 6;
            const double ya = y[std::size_t(ls[i].a)], yb = y[std::size_t(ls[i].b)];
            const double top = centre.y() - straal * 0.8;
            p.drawLine(QPointF(xa, ya), QPointF(xa, top));
            p.drawLine(QPointF(xb, yb), QPointF(xb, top));
            stip(p, QPointF(xa, ya));
            stip(p, QPointF(xb, yb));
            lamp(p, centre, straal);
        }
    }
}

} // namespace velmo::trunk
