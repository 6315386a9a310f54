// The supply kinds over the number the project file stores: each number the file's reader takes
// is the kind it has always meant, and no code but the file's and the record tables' reads the
// number itself.
#include "model/integer_ranges.h"
#include "model/lijst1.h"
#include "model/supply_choice.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace velmo::model {
namespace {

TEST(SupplyKinds, EveryNumberTheFileTakesIsTheKindItMeans)
{
    // The numbers files of every release hold: a kind renumbered would read old files wrongly.
    const SupplyKind meant[] = {SupplyKind::voltage_dip, SupplyKind::currents_in_kA, SupplyKind::station,
                                SupplyKind::dc_unit,     SupplyKind::list_supply,    SupplyKind::within_station,
                                SupplyKind::list_board};
    const std::optional<IntegerRange> stored = integer_range(u"keuze_kortsluitvermogen_voeding");
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->least, 0);
    ASSERT_EQ(stored->most, int(std::size(meant)) - 1);
    for (int number = stored->least; number <= stored->most; ++number) {
        lijst1 read;
        read.keuze_kortsluitvermogen_voeding = number;
        EXPECT_EQ(supply_kind(read), meant[number]) << number;
        lijst1 written;
        set_supply_kind(written, meant[number]);
        EXPECT_EQ(written.keuze_kortsluitvermogen_voeding, number);
    }
}

TEST(SupplyKinds, OnlyTheFileAndTheRecordTablesReadTheNumber)
{
    const QString src = QStringLiteral(VELMO_SOURCE_CODE_DIR);
    static const QRegularExpression member(QStringLiteral(R"((\.|->|::)keuze_kortsluitvermogen_voeding\b)"));
    static const QRegularExpression comment(QStringLiteral(R"(//.*$)"));
    static const QRegularExpression text(QStringLiteral(R"("(?:[^"\\]|\\.)*")"));
    QStringList found;
    QDirIterator it(src, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(src.size() + 1);
        if (relative.startsWith(QLatin1String("files/")) || relative == QLatin1String("model/lijst1_fields.cpp")
            || relative == QLatin1String("model/supply_choice.cpp"))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        int number = 0;
        for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            ++number;
            if (QString(line).remove(text).remove(comment).contains(member))
                found << relative + QLatin1Char(':') + QString::number(number) + QStringLiteral(": ") + line.trimmed();
        }
    }
    EXPECT_TRUE(found.isEmpty()) << "read the supply kind with model::supply_kind:\n"
                                 << found.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace velmo::model
