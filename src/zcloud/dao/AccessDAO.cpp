/*
 * Starts an AccessCommand, which deletes itself after its outcome, and returns its token.
 */
#include "zcloud/dao/AccessDAO.h"

#include "zcloud/command/AccountCommands.h"

namespace zcloud {

common::Token AccessDAO::load(AccessModel *model)
{
    return (new AccessCommand(model, zcloud()))->execute();
}

} // namespace zcloud
