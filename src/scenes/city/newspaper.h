#pragma once

namespace vorn {

/// Shows the city's newspaper, or puts it away if it is open.
void OpenNewspaper();

}  // namespace vorn
