#include "range/trace_steps.h"

namespace pimo {

bool AdmitTracedShot(Canon& /*canon*/)
{
    return true;
}

std::int16_t LoadTraceDot(Canon& /*canon*/)
{
    return 0;
}

void EndTracedShot(Canon& /*canon*/) {}

}  // namespace pimo
