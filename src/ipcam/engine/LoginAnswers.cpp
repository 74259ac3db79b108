#include "ipcam/engine/LoginAnswers.h"

namespace ipcam {

bool LoginAnswers::holdsUp(const CamPeer &peer) const
{
    return std::ranges::any_of(_answers,
                               [&](const Answer &answer) { return answer.peer == peer && answer.holdsUpChallenges; });
}

void LoginAnswers::sent(const CamPeer &peer)
{
    _answers.removeIf([&](const Answer &answer) { return answer.peer == peer; });
    _answers.append({peer});
    if (_answers.size() > MAX_ROADS)
        _answers.removeFirst();
}

bool LoginAnswers::isRefusedBy(const CamPeer &peer)
{
    const bool isLast = !_answers.isEmpty() && _answers.last().peer == peer;
    _answers.removeIf([&](const Answer &answer) { return answer.peer == peer; });
    return isLast;
}

void LoginAnswers::answerAgain()
{
    for (Answer &answer : _answers)
        answer.holdsUpChallenges = false;
}

} // namespace ipcam
