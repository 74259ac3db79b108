#include "ipcam/cloud/CamListModel.h"

#include "common/dao/command/AsyncTokenCacheResponse.h"
#include "common/dao/command/ParallelCommand.h"
#include "common/dao/command/Sequence.h"
#include "common/utils/ArrayCollectionUtils.h"
#include "common/utils/DateTimeISO8601.h"
#include "ipcam/CamManager.h"
#include "ipcam/cloud/CamDAO.h"
#include "platform/Clock.h"
#include "zcloud/CloudSyncManager.h"
#include "zcloud/model/LoginModel.h"

namespace ipcam {
namespace {

using common::Token;
using zcloud::CloudSyncManager;

/// Each costs a request and holds a picture; no account comes near this.
constexpr qsizetype MAX_CAMERAS = 500;

/// A password that the secure store has lost is asked for only once in a run of the application: the cloud may have
/// none.
bool lacksWhatTheCloudHas(const CamPtr &cam)
{
    const bool lacksAddress = cam->href().isEmpty() && cam->sync() != SyncState::INSERT;
    const bool lacksPassword = cam->isPeekbox() && cam->password().isEmpty();
    return lacksAddress || (lacksPassword && !CamListModel::isSynchronized());
}

} // namespace

CamListModel::CamListModel(zcloud::DAOHolder *daos, QObject *parent)
    : BaseArrayModel({}, daos, parent), _manager(CamManager::getInstance()),
      _lastChanged(platform::Clock::current().now())
{
    // After a logout, a late answer would bring the cameras of that account back.
    connect(_manager, &CamList::cleared, this, &CamListModel::abandonRun);
}

bool CamListModel::isSynchronized()
{
    const auto *sync = CloudSyncManager::getInstance();
    return !sync->loginModel() || !sync->loginModel()->isLoggedIn() || sync->isSynchronized(UNIQUE_NAME);
}

Token CamListModel::syncData()
{
    if (_outcome)
        return _outcome;
    if (href().isEmpty())
        return common::AsyncTokenCacheResponse::succeeded();

    _run = std::make_unique<QObject>();
    common::Sequence sequence(_run.get(), true);
    for (const CamPtr &record : _manager->persistentDevices()) {
        if (record->sync() != SyncState::NONE)
            sequence.functions().append([this, record] { return sendChange(record); });
    }
    sequence.functions().append([this] { return loadList(); });
    sequence.functions().append([this] { return loadCams(); });

    Token outcome = _outcome = sequence.execute();
    const auto end = [this](const auto &) { _outcome.reset(); };
    outcome->addResponder(_run.get(), end, end);
    return outcome;
}

/// The document is made only now, since the user may have gone on editing while earlier changes were sent.
Token CamListModel::sendChange(const CamPtr &record)
{
    auto *model = new CamInfoModel(daos(), _run.get());
    model->init(record);
    return model->syncData(href());
}

Token CamListModel::loadList()
{
    _listed.reset();
    Token token = daos()->getDAO<CamDAO>()->loadCams(href());
    token->addResponder(_run.get(), [this](const common::ResultEvent &event) {
        const QJsonObject list = event.result.toJsonObject();
        if (list["lastChanged"].isString())
            _lastChanged = common::DateTimeISO8601::fromString(list["lastChanged"].toString());

        auto *sync = CloudSyncManager::getInstance();
        const bool unchanged = _lastChanged.isValid() && sync->getLastChanged(UNIQUE_NAME) == _lastChanged;
        if (unchanged && std::ranges::none_of(_manager->persistentDevices(), lacksWhatTheCloudHas))
            sync->setSynchronized(UNIQUE_NAME, true);
        else if (list.contains("items"))
            _listed = common::ArrayCollectionUtils::toArrayCollection(list["items"].toVariant());
        if (_listed && _listed->size() > MAX_CAMERAS)
            throw common::AnswerError("The camera list is too long");
    });
    return token;
}

Token CamListModel::loadCams()
{
    if (!_listed)
        return nullptr;

    QList<std::shared_ptr<CamInfoModel>> models;
    common::Steps loads;
    for (const QVariant &item : std::as_const(*_listed)) {
        CamInfoModel *model = models.emplaceBack(std::make_shared<CamInfoModel>(daos())).get();
        model->setHref(item.toMap().value("href").toString());
        loads.append([model] { return model->initModel(); });
    }
    setItems(models);

    Token token = common::ParallelCommand().excecuteArray(loads);
    token->addResponder(_run.get(), [this](const common::ResultEvent &) { handOver(); });
    return token;
}

void CamListModel::handOver()
{
    CamRecords records;
    for (const auto &model : items())
        records.append(model->toRecord());
    _manager->setPersistentDevices(records);

    auto *sync = CloudSyncManager::getInstance();
    sync->setLastChanged(UNIQUE_NAME, _lastChanged);
    sync->setSynchronized(UNIQUE_NAME, true);
}

void CamListModel::abandonRun()
{
    _run.reset();
    setItems({});
    if (const Token outcome = std::exchange(_outcome, nullptr))
        outcome->applyFault({{common::Fault::AUTH_IS_EMPTY}});
}

} // namespace ipcam
