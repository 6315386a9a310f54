// User-defined characteristics (type rows 1 to 8) and the faults of a characteristic: equal or
// falling times, a time beyond the points, a file name that leads out of the device folder.
#include "protection_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <thread>
#include <vector>

namespace velmo::sizing::fixtures {

class UserCharacteristic : public ProtectionTest {
protected:
    void SetUp() override
    {
        ProtectionTest::SetUp();
        saved = model::veiligheidtypen_user();
        device.veiligheidtype_volgnr = 1;
        device.zekering = 20;
        set_points({0.01, 0.1, 1, 10, 100, 1000, 3600, 10000, 30000, 100000},
                   {20, 12, 6, 3, 2, 1.6, 1.4, 1.3, 1.25, 1.2});
    }
    void TearDown() override
    {
        model::veiligheidtypen_user() = saved;
        ProtectionTest::TearDown();
    }

    // Ten points of the left side of user characteristic 1; the right side 10 % higher.
    void set_points(const std::array<double, 10> &times, const std::array<double, 10> &multiples)
    {
        auto &user_curves = model::veiligheidtypen_user();
        for (int k = 1; k <= 10; ++k) {
            user_curves.user_punt_tijd[1][1][k] = times[k - 1];
            user_curves.user_punt_stroom[1][1][k] = multiples[k - 1];
            user_curves.user_punt_tijd[1][2][k] = times[k - 1];
            user_curves.user_punt_stroom[1][2][k] = 1.1 * multiples[k - 1];
        }
    }

    model::veiligheid_user_karakteristieken saved;
};

TEST_F(UserCharacteristic, PointsAreMultiplesOfTheRating)
{
    EXPECT_DOUBLE_EQ(left_at(0.001), 20 * 20);  // before the first point: its current
    EXPECT_NEAR(left_at(10), 3 * 20, 1e-9);
    EXPECT_NEAR(right_at(10), 3.3 * 20, 1e-9);
    EXPECT_NEAR(left_at(std::sqrt(10.0)), std::sqrt(6.0 * 3.0) * 20, 1e-9);
    EXPECT_NEAR(left_at(100000), 1.2 * 20, 1e-9);
    EXPECT_TRUE(user->messages().empty());

    expect_message(QStringLiteral("time too large versus the entered characteristic data."));
    EXPECT_EQ(left_at(200000), 0);
    EXPECT_TRUE(stop);
}

class CharacteristicFiles : public ProtectionTest {};

TEST_F(CharacteristicFiles, NamesThatLeaveTheFolderAreRefused)
{
    use_type(gS_D, 16);
    const TypeRowGuard guard(device.veiligheidtype_volgnr);
    for (const QString &name : {QStringLiteral("../DataAlg/velmo.def"), QStringLiteral("sub/gG_D_l.chr"),
                               QStringLiteral("..\\gG_D_l.chr")}) {
        row().filename_l = name;
        expect_message(QStringLiteral("while file open"));
        EXPECT_EQ(left_at(10), 0);
        EXPECT_TRUE(stop);
        EXPECT_TRUE(last_message().contains(name)) << last_message().toStdString();
    }
    row().filename_l = QStringLiteral("missing_l.chr");
    expect_message(QStringLiteral("while file open"));
    EXPECT_EQ(left_at(10), 0);
    EXPECT_TRUE(stop);
}

TEST_F(CharacteristicFiles, AFileIsDecodedOnceAndKeptForTheRun)
{
    use_type(gS_D, 10);
    const TypeRowGuard guard(device.veiligheidtype_volgnr);
    use_own_file({QStringLiteral("0.1 10"), QStringLiteral("10 3"), QStringLiteral("100000 1.5")});
    EXPECT_NEAR(left_at(10), 30, 1e-9);
    QFile::remove(own_file_path());
    EXPECT_NEAR(left_at(10), 30, 1e-9);  // the curve of the first reading holds for the run

    use_own_file({QStringLiteral("0.1 10"), QStringLiteral("10 x3")});
    expect_message(QStringLiteral("no number in file"));
    EXPECT_EQ(left_at(10), 0);
    EXPECT_TRUE(stop);
}

TEST_F(CharacteristicFiles, EqualOrFallingTimesStopWithTheirMessage)
{
    // Just past the first point the curve is read on to the second.
    use_type(gS_D, 20);
    const TypeRowGuard guard(device.veiligheidtype_volgnr);
    use_own_file({QStringLiteral("10 3"), QStringLiteral("10 2.5"), QStringLiteral("100000 1.5")});
    expect_message(QStringLiteral("The characteristic has equal points on the time line at T="));
    EXPECT_EQ(left_at(10.00005), 0);
    EXPECT_TRUE(stop);
    EXPECT_TRUE(last_message().contains(QStringLiteral("(left side of the characteristic bandwidth)")));

    use_own_file({QStringLiteral("10 3"), QStringLiteral("9.99999 2.5"), QStringLiteral("100000 1.5")});
    expect_message(QStringLiteral("Decreasing time at T="));
    EXPECT_EQ(left_at(10.00005), 0);
    EXPECT_TRUE(stop);
    EXPECT_TRUE(last_message().contains(QStringLiteral("(left side of the characteristic bandwidth)")));
    EXPECT_TRUE(last_message().contains(QStringLiteral("Size= 20 A,  Type= D type fuse gS\n(error nr. 11/22)")))
        << last_message().toStdString();
}

TEST_F(CharacteristicFiles, EveryShippedTypeHasReadableRisingCurves)
{
    int checked = 0;
    for (int r = 9; r <= model::veiligheidtypen_aantal; ++r) {
        device.veiligheidtype_volgnr = r;
        if (!model::beveiliging_haalt_gegevens_uitbestand(device))
            continue;
        const int kind = row().soort;
        for (const QString &name : {row().filename_l, row().filename_r}) {
            const Karakteristiek *curve = lees_veiligheidtype_karakteristiek(name, 951);
            ASSERT_NE(curve, nullptr) << name.toStdString();
            // Pairs time current with rising times and falling currents.
            const auto check_pairs = [&](const std::vector<double> &numbers, std::size_t from) {
                for (std::size_t k = from + 2; k + 1 < numbers.size(); k += 2) {
                    EXPECT_GT(numbers[k], numbers[k - 2]) << name.toStdString();
                    EXPECT_LE(numbers[k + 1], numbers[k - 1]) << name.toStdString();
                }
            };
            if (kind == 1 || kind == 31) {
                for (const std::vector<double> &line : curve->regels)
                    check_pairs(line, 1);
            } else {
                std::vector<double> joined;
                for (std::size_t k = kind == 2 ? 0 : 1; k < curve->regels.size(); ++k)
                    joined.insert(joined.end(), curve->regels[k].begin(), curve->regels[k].end());
                check_pairs(joined, 0);
            }
            ++checked;
        }
    }
    EXPECT_GE(checked, 2 * 12);
    EXPECT_TRUE(user->messages().empty());
}

// A curve is kept until the kept curves are dropped or the device folder changes; then its file
// is read again.
TEST_F(CharacteristicFiles, ACurveIsReadAgainOnceDroppedOrInAnotherFolder)
{
    const QString shipped = model::dir_veiligheidtypen;
    QTemporaryDir a, b;
    const auto write = [](const QTemporaryDir &dir, const char *numbers) {
        QFile file(dir.filePath(QStringLiteral("curve.chr")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(services::unscramble(QString::fromLatin1(numbers)).toLatin1());
    };
    const auto first_number = [] {
        const Karakteristiek *curve = lees_veiligheidtype_karakteristiek(QStringLiteral("curve.chr"), 951);
        return curve != nullptr && !curve->regels.empty() ? curve->regels[0][0] : -1.0;
    };
    write(a, "1 2");
    write(b, "3 4");
    model::dir_veiligheidtypen = a.path();
    EXPECT_EQ(first_number(), 1);
    write(a, "5 6");
    EXPECT_EQ(first_number(), 1);
    vergeet_veiligheidtype_karakteristieken();
    EXPECT_EQ(first_number(), 5);
    model::dir_veiligheidtypen = b.path();
    EXPECT_EQ(first_number(), 3);
    model::dir_veiligheidtypen = a.path();
    EXPECT_EQ(first_number(), 5);
    model::dir_veiligheidtypen = shipped;
    vergeet_veiligheidtype_karakteristieken();
    EXPECT_TRUE(user->messages().empty());
}

// The list calculation sizes on a worker while a window may read a curve: two threads reading
// the same files at once get one kept curve per file, the same for both.
TEST_F(CharacteristicFiles, TwoThreadsReadingTheSameFilesKeepOneCurveEach)
{
    const QStringList names = QDir(model::dir_veiligheidtypen).entryList({QStringLiteral("*.chr")}, QDir::Files, QDir::Name);
    ASSERT_GE(names.size(), 10);
    for (int round = 0; round < 20; ++round) {
        vergeet_veiligheidtype_karakteristieken();
        std::vector<const Karakteristiek *> first(std::size_t(names.size())), second(std::size_t(names.size()));
        std::thread other([&] {
            for (qsizetype i = names.size() - 1; i >= 0; --i)
                second[std::size_t(i)] = lees_veiligheidtype_karakteristiek(names[i], 951);
        });
        for (qsizetype i = 0; i < names.size(); ++i)
            first[std::size_t(i)] = lees_veiligheidtype_karakteristiek(names[i], 951);
        other.join();
        for (qsizetype i = 0; i < names.size(); ++i) {
            ASSERT_NE(first[std::size_t(i)], nullptr) << names[i].toStdString();
            ASSERT_EQ(first[std::size_t(i)], second[std::size_t(i)]) << names[i].toStdString() << " in round " << round;
            ASSERT_EQ(lees_veiligheidtype_karakteristiek(names[i], 951), first[std::size_t(i)]);
        }
    }
    EXPECT_TRUE(user->messages().empty());
}

} // namespace velmo::sizing::fixtures
