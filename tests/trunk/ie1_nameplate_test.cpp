// A trunk's motor branches are sized on the branches' nameplate efficiency where it is typed, and
// the trunk's power total takes the same figure; of an IE1 motor no sourced table holds (8 poles
// or more from 0.75 kW, or at 60 Hz) the trunk is refused without it, as a single zuded is.
#include "trunk_fixture.h"

#include <cmath>

namespace velmo::trunk {
namespace {

class TrunkIe1Nameplate : public fixtures::TrunkProject {
protected:
    // Three 11 kW motors direct on line, from the standard series with its power factor.
    void motoren(int rpm, double typeplaat)
    {
        branches(3, 11, 10, 20);
        drie_fasen_400();
        voeding_van(10);
        for (int w = 1; w <= 3; ++w)
            trunk().sub_circuit[w] = 10;
        model::lijst1 &b = takken();
        b.freq = 50;
        b.IE = 1;
        b.rpm = rpm;
        b.motor_is_uit_standaard_reeks = true;
        b.motor_heeft_standaard_cos = true;
        b.motorrendement_plus = 0;
        b.motorrendement_typeplaat = typeplaat;
    }
};

// 750 rpm is 8 poles: I = 11 kW / (√3 · 400 V · 0.72 · 0.885), 0.72 the standard power factor of an
// 11 kW motor of more than 6 poles (the 6-pole row); the total 3 · 11 kW / 0.885. A 4-pole IE1
// motor, which IEC 60034-30-1 gives 87.6 %, takes the nameplate's 88.5 % too, and is told once.
TEST_F(TrunkIe1Nameplate, AnEightPoleBranchAndTheTotalTakeTheNameplateEfficiency)
{
    const struct {
        int rpm;
        double eta;
        int told;
    } cases[] = {{750, 0.885, 0}, {1500, 0.885, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rpm);
        ASSERT_TRUE(test::fresh_shipped_new_project());
        motoren(c.rpm, 88.5);
        QStringList messages;
        ASSERT_TRUE(calculate(&messages)) << messages.join(QLatin1Char('\n')).toStdString();
        const double cosphi = c.rpm == 750 ? 0.72 : 0.81;
        const double ib = 11000 / (std::sqrt(3.0) * 400 * cosphi * c.eta);
        for (int w = 1; w <= 3; ++w)
            EXPECT_NEAR(trunk().sub_stroom[w], ib, 1e-6 * ib) << w;
        EXPECT_NEAR(trunk().totale_vermogen_stamvelmo, 3 * 11 / c.eta, 1e-9);
        EXPECT_EQ(messages.filter(QStringLiteral("the IE1 table gives 87.6 %")).size(), c.told)
            << messages.join(QLatin1Char('\n')).toStdString();
    }
}

// At 60 Hz the total takes the 60 Hz efficiency the branches' current takes: 11 kW IE3 of 4 poles
// 92.4 % by IEC 60034-30-1's 60 Hz table, not the 50 Hz 91.4 %.
TEST_F(TrunkIe1Nameplate, ASixtyHertzTrunksTotalTakesTheSixtyHertzEfficiency)
{
    motoren(1800, 0);
    takken().IE = 3;
    takken().freq = basis().freq = 60;
    QStringList messages;
    ASSERT_TRUE(calculate(&messages)) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_NEAR(trunk().totale_vermogen_stamvelmo, 3 * 11 / 0.924, 1e-9);
}

// Not given (a file from before it was kept opens so): refused with the message, nothing sized.
TEST_F(TrunkIe1Nameplate, WithoutTheNameplateEfficiencyTheTrunkIsRefused)
{
    motoren(750, 0);
    QStringList messages;
    EXPECT_FALSE(calculate(&messages));
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [](const QString &m) {
        return m.contains(QStringLiteral("No sourced table gives the efficiency of an IE1 motor of 11.0 kW with 8 poles at 50 Hz"));
    })) << messages.join(QLatin1Char('\n')).toStdString();
    for (int w = 1; w <= 3; ++w)
        EXPECT_EQ(trunk().sub_doorsnedenr[w], 0) << w;
}

} // namespace
} // namespace velmo::trunk
