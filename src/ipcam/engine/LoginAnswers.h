// The answers to login challenges that wait for the camera's verdict, one for each road that a challenge came by.
#pragma once

#include "ipcam/engine/CamPeer.h"

#include <QList>

namespace ipcam {

/// A camera reached by two roads at once challenges on each, and judges each answer by the challenge of its own road.
/// So an answer holds up only the further challenges of its own road, and the road answered last decides: the engine
/// turns to another road only when the one before has not let it in.
class LoginAnswers
{
public:
    /// At home, by hole punching and through the relay, and one to spare; the oldest is forgotten beyond.
    static constexpr qsizetype MAX_ROADS = 4;

    /// An answer to this peer waits for its verdict, and further challenges from there are ignored meanwhile.
    bool holdsUp(const CamPeer &peer) const;
    void sent(const CamPeer &peer);

    /// The login is accepted: verdicts that are still to come no longer count.
    void accepted() { _answers.clear(); }
    /// Whether this refusal decides: it is the verdict on the answer sent last, and the verdicts still to come no
    /// longer count. Another road's refusal, or one that no answer waits for (such as one that comes after a login),
    /// does not.
    bool isRefusedBy(const CamPeer &peer);

    /// A new start, or an answer that may not have gone out: the next challenges are answered. The verdicts on the
    /// answers sent so far still count.
    void answerAgain();

private:
    struct Answer
    {
        CamPeer peer;
        bool holdsUpChallenges = true;
    };

    /// In the order in which they were sent.
    QList<Answer> _answers;
};

} // namespace ipcam
