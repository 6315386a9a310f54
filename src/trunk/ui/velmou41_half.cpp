#include "trunk/ui/velmou41_half.h"

#include <QBoxLayout>
#include <QHash>

namespace velmo::trunk {

namespace {

// The established names that do not follow the rule of the half's mark after the kind.
QString eigen_naam(const QString &name, bool trunk)
{
    static const QHash<QString, std::pair<const char *, const char *>> names = {
        {QStringLiteral("L_helft"), {"L_trunk", "L_branch"}},
        {QStringLiteral("CB_platvlakgelegd"), {"Cb_Tr_platvlak", "Cb_Br_platvlak"}},
        {QStringLiteral("CB_doeGeenKortsluitberekening"), {"CB_Tr_doegeenkortsluitberekening", "CB_Br_doeGeenKortsluitberekening"}},
        {QStringLiteral("L_brand_en_rookklasse1"), {"L_Tr_brand_en_rookklasse", "L_Br_brand_en_rookklasse"}},
        {QStringLiteral("L_cosinus1"), {"L_Tr_cosinus", "L_Br_cosinus"}},
        {QStringLiteral("L_rendement_plus3"), {"L_Tr_rendement_plus2", "L_Br_rendement_plus2"}},
        {QStringLiteral("L_minvelmodoorsnedenr"), {"L_Tr_minvelmodoorsnedenr1", "L_Br_minvelmodoorsnedenr1"}},
        {QStringLiteral("L_maxvelmodoorsnedenr"), {"L_Tr_maxvelmodoorsnedenr1", "L_Br_maxvelmodoorsnedenr1"}},
        {QStringLiteral("B_motor_is_uit_standaard_reeks"), {"B_Tr_motor_is_uit_standaard_reeks", "B_motor_is_uit_standaard_reeks"}},
    };
    const auto it = names.constFind(name);
    if (it == names.constEnd())
        return QString();
    return QString::fromLatin1(trunk ? it->first : it->second);
}

} // namespace

QString velmou41_naam(const QString &name, const QString &mark)
{
    const QString own = eigen_naam(name, mark == QLatin1String("Tr"));
    if (!own.isEmpty())
        return own;
    const qsizetype kind = name.indexOf(QLatin1Char('_'));
    if (kind <= 0)
        return name;
    return name.left(kind + 1) + mark + name.mid(kind);
}

Velmou41Half::Velmou41Half(QWidget *parent) : QGroupBox(parent)
{
    ui_.setupUi(this);
    // The half's own options of its base data stand in the base-data panel, below its rows.
    if (auto *rows = qobject_cast<QBoxLayout *>(ui_.P_basis_geg->layout()))
        rows->addWidget(ui_.P_basis_geg_opties);
}

void Velmou41Half::noem_naar_helft(const QString &mark)
{
    for (QWidget *control : findChildren<QWidget *>()) {
        const QString name = control->objectName();
        // Qt's own parts of a control (the edit of a combo box, a scroll bar) keep their names.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        control->setObjectName(velmou41_naam(name, mark));
    }
}

} // namespace velmo::trunk
