/*
 * Carries one record's pending change to the cloud and reports the outcome to the CamManager.
 * init() copies the record's content and its state together, syncData() picks the call by that
 * state, and the answer ends in syncDone() or leaves the change pending.
 */
#include "ipcam/cloud/CamInfoModel.h"

#include "common/dao/command/AsyncTokenCacheResponse.h"
#include "ipcam/CamManager.h"
#include "ipcam/cloud/CamDAO.h"
#include "zcloud/result/BaseResult.h"

namespace ipcam {
namespace {

using common::AsyncTokenCacheResponse;
using common::Fault;

constexpr auto DUPLICATE_CAMERA = "zumrak.form.errors.cam.duplicate";
constexpr auto DUPLICATE_NAME = "zumrak.form.errors.cam.name.duplicate";
constexpr auto NOT_FOUND = "404";
constexpr auto FORBIDDEN = "403";

/// Whether the next record would fare no better.
bool endsRun(const Fault &fault)
{
    // These concern the connection or the account. A 404 is left out because it concerns a single
    // camera.
    return QStringList{Fault::IO_ERROR, Fault::TIMEOUT, Fault::AUTH_IS_EMPTY, FORBIDDEN}.contains(fault.code);
}

} // namespace

void CamInfoModel::init(const CamPtr &record)
{
    _record = record;
    // Kept apart from the record, which may be edited while the call runs.
    _change = record->sync();
    _object.init(*record);
    setHref(_object.href);
}

void CamInfoModel::init(const QJsonObject &answer)
{
    _object.href = href();
    _object.init(answer);
    setHref(_object.href);
}

CamPtr CamInfoModel::toRecord() const
{
    auto record = std::make_shared<CamData>();
    record->init(_object.toRecord());
    return record;
}

common::Token CamInfoModel::load()
{
    return daos()->getDAO<CamDAO>()->loadCam(this);
}

common::Token CamInfoModel::syncData(const QString &listHref)
{
    const common::Token request = send(listHref);
    // Nothing to send counts as success, so the run goes on to the next record.
    if (!request)
        return AsyncTokenCacheResponse::succeeded();

    const common::Token outcome = AsyncTokenCacheResponse::create();
    request->addResponder(
        this,
        [this, outcome](const common::ResultEvent &event) {
            onAnswer(event.result);
            outcome->applyResult();
        },
        [this, outcome](const common::FaultEvent &event) {
            // A camera that is already gone needs no deleting, so a 404 confirms a DELETE. For an
            // UPDATE the same 404 confirms nothing: the change stays pending, yet the token still
            // succeeds.
            if (_change == SyncState::DELETE && event.fault.code == NOT_FOUND)
                confirm();
            endsRun(event.fault) ? outcome->applyFault(event) : outcome->applyResult();
        });
    return outcome;
}

common::Token CamInfoModel::send(const QString &listHref)
{
    auto *dao = daos()->getDAO<CamDAO>();
    if (_change == SyncState::INSERT) {
        // A new camera has no address of its own yet and is created through that of the list.
        setHref(listHref);
        return dao->createCamInfo(this);
    }
    // A camera that has just been created learns its address from the next reload; its change waits for that.
    if (href().isEmpty())
        return nullptr;
    if (_change == SyncState::UPDATE)
        return dao->saveCamInfo(this);
    return _change == SyncState::DELETE ? dao->deleteCamInfo(this) : nullptr;
}

void CamInfoModel::onAnswer(const QVariant &answer)
{
    const zcloud::BaseResult result(answer);
    const bool created = _change == SyncState::INSERT;
    // A creation refused because the camera exists counts as done, since the cloud has it.
    if (result.success || (created && result.errors.contains(DUPLICATE_CAMERA))) {
        confirm();
    } else if (created && result.errors.contains(DUPLICATE_NAME)) {
        // The name may be another camera's. The reload will tell, and must then not take this one away.
        CamManager::getInstance()->syncDone(_record, _change, true);
    }
}

void CamInfoModel::confirm()
{
    CamObject current;
    current.init(*_record);
    // Tells whether the record was edited after init(). If "Door" was sent and the user has since
    // typed "Yard", the two documents differ and syncDone() gets true; untouched, it gets false.
    CamManager::getInstance()->syncDone(_record, _change, current.toJson() != _object.toJson());
}

} // namespace ipcam
