/*
 * Hands out tokens of one function-local source, built once even under concurrent first calls.
 */
#include "foundation/CancellationRoot.h"

namespace game::foundation {

platform::tasks::CancellationToken CancellationRoot::Token() {
  static platform::tasks::CancellationTokenSource rootSource;
  return rootSource.Token();
}

}  // namespace game::foundation
