#include "trunk/ui/wrapping_heading.h"

#include <algorithm>

namespace velmo::trunk {
namespace {

constexpr int tekst_vlaggen = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
constexpr int ruim = 100000;

} // namespace

WrappingHeading::WrappingHeading(QWidget *parent) : QLabel(parent) { setWordWrap(true); }

int WrappingHeading::rand() const { return width() - contentsRect().width() + 2 * margin(); }

int WrappingHeading::tekst_breedte(int width) const
{
    return fontMetrics().boundingRect(QRect(0, 0, std::max(1, width - rand()), ruim), tekst_vlaggen, text()).width();
}

WrappingHeading::Sleutel WrappingHeading::sleutel() const
{
    return {text(), font(), rand(), margin(), indent(), int(alignment())};
}

const WrappingHeading::Maten &WrappingHeading::maten() const
{
    Sleutel nu = sleutel();
    if (maten_geldig_ && maten_.sleutel == nu)
        return maten_;
    maten_ = Maten{};
    maten_.sleutel = std::move(nu);
    maten_.een_regel = tekst_breedte(ruim) + rand();
    QSize kleinst = QLabel::minimumSizeHint();
    // The widest line as drawn at the label's narrowest, its leading space included: once wider,
    // no line breaks there any more than at the narrowest.
    kleinst.setWidth(std::max(kleinst.width(), tekst_breedte(kleinst.width()) + rand()));
    maten_.kleinst = kleinst;
    maten_geldig_ = true;
    return maten_;
}

QSize WrappingHeading::sizeHint() const
{
    // One line: the label's own hint wraps any text of some twenty characters.
    const int breedte = std::max(minimumSizeHint().width(), maten().een_regel - afgestaan_);
    return {breedte, heightForWidth(breedte)};
}

int WrappingHeading::heightForWidth(int width) const
{
    const Maten &m = maten();
    if (m.hoogte_breedte != width) {
        const int hoogte = QLabel::heightForWidth(width);
        maten_.hoogte_breedte = width;
        maten_.hoogte = hoogte;
    }
    return maten_.hoogte;
}

int WrappingHeading::speling() const { return std::max(0, maten().een_regel - minimumSizeHint().width()); }

void WrappingHeading::geef_ruimte(int pixels)
{
    pixels = std::clamp(pixels, 0, speling());
    if (pixels == afgestaan_)
        return;
    afgestaan_ = pixels;
    updateGeometry();
}

QSize WrappingHeading::minimumSizeHint() const { return maten().kleinst; }

} // namespace velmo::trunk
