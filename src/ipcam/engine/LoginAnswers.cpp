#include "ipcam/engine/LoginAnswers.h"

namespace ipcam {

namespace {

/// A camera tells its clients apart by their ports, and a camera at home may answer from its address there what was
/// sent to the address by which it is reached. What the relay of the UDP service delivers names no sender.
bool isSameRoad(const CamPeer &one, const CamPeer &other)
{
    return one.localPort == other.localPort && one.address.isEmpty() == other.address.isEmpty();
}

} // namespace

bool LoginAnswers::holdsUp(const CamPeer &peer) const
{
    return std::ranges::any_of(
        _answers, [&](const Answer &answer) { return isSameRoad(answer.peer, peer) && answer.holdsUpChallenges; });
}

void LoginAnswers::sent(const CamPeer &peer)
{
    _answers.removeIf([&](const Answer &answer) { return isSameRoad(answer.peer, peer); });
    _answers.append({peer});
    if (_answers.size() > MAX_ROADS)
        _answers.removeFirst();
}

bool LoginAnswers::isRefusedBy(const CamPeer &peer)
{
    const bool isLast = !_answers.isEmpty() && isSameRoad(_answers.last().peer, peer);
    _answers.removeIf([&](const Answer &answer) { return isSameRoad(answer.peer, peer); });
    // The verdict is given: the refusals still to come of the roads before would only repeat it.
    if (isLast)
        _answers.clear();
    return isLast;
}

void LoginAnswers::answerAgain()
{
    for (Answer &answer : _answers)
        answer.holdsUpChallenges = false;
}

} // namespace ipcam
