#include "domvari/views/NativeAppInfo43View.h"

#include "domvari/model/DomvariModel.h"

namespace domvari {

NativeAppInfo43View::NativeAppInfo43View(DomvariModel *model)
{
    model->obsolete43info = false;
    connect(this, &View::closeClicked, this, &View::pop);
}

} // namespace domvari
