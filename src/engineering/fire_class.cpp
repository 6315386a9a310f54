#include "engineering/fire_class.h"

#include "model/lijst2.h"

namespace velmo::engineering {

QString bereken_brand_en_rookklasse_algemeen(const model::lijst210 &classes, int language)
{
    (void)language;
    if (classes.is_vast_ingesteld != 0)
        return classes.ingestelde_klasse;
    return QString();
}

} // namespace velmo::engineering
