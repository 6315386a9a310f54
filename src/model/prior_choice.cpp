#include "model/prior_choice.h"

#include "model/data_model.h"

#include <utility>

namespace velmo::model {

namespace {
lijst5& current(DataModel& m, PriorDevice device)
{
    return device == PriorDevice::afgaand ? m.schakeling_afgaand : m.schakeling_voorbev;
}
lijst5& prior(DataModel& m, PriorDevice device)
{
    return device == PriorDevice::afgaand ? m.schakeling_afgaand_vorig : m.schakeling_voorbev_vorig;
}
}  // namespace

void onthoud_vorige_zlk(DataModel& m)
{
    m.zlk_afgaand_vorig = m.zlk_afgaand;
    m.zlk_afgaand_vorig_r2 = m.zlk_afgaand_r2;
}

void wissel_met_vorige_zlk(DataModel& m)
{
    std::swap(m.zlk_afgaand, m.zlk_afgaand_vorig);
    std::swap(m.zlk_afgaand_r2, m.zlk_afgaand_vorig_r2);
}

void onthoud_vorige_schakeling(DataModel& m, PriorDevice device)
{
    prior(m, device) = current(m, device);
}

void wissel_met_vorige_schakeling(DataModel& m, PriorDevice device)
{
    std::swap(current(m, device), prior(m, device));
}

VorigeZlkKeuze::VorigeZlkKeuze(DataModel& m)
    : model_(m), vorig_(m.zlk_afgaand_vorig), vorig_r2_(m.zlk_afgaand_vorig_r2)
{
    onthoud_vorige_zlk(m);
}

void VorigeZlkKeuze::herstel() const
{
    model_.zlk_afgaand_vorig = vorig_;
    model_.zlk_afgaand_vorig_r2 = vorig_r2_;
}

VorigeSchakelingKeuze::VorigeSchakelingKeuze(DataModel& m, PriorDevice device)
    : model_(m), device_(device), vorig_(prior(m, device))
{
    onthoud_vorige_schakeling(m, device);
}

void VorigeSchakelingKeuze::herstel() const { prior(model_, device_) = vorig_; }

}  // namespace velmo::model
