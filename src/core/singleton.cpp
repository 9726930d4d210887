/*
 * Turns a failed lookup of a component into one error line.
 */
#include "core/singleton.h"

#include "platform/log/log.h"
#include "platform/log/type_name.h"

namespace vorn {

void ReportMissingManager(const std::type_info& type) { Log::Error("There is no {}", TypeName(type)); }

}  // namespace vorn
