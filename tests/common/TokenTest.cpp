/*
 * Tests asynchronous tokens and the two commands that combine them, a sequence and a parallel
 * group. `step()` hands out steps that note their start in `started` and leave their token in
 * `tokens`, so a test settles them by name, in the order it wants. `Outcome` listens to a token,
 * and its `wait()` gives "result" or the fault's code.
 */
#include "common/dao/command/AsyncTokenCacheResponse.h"
#include "common/dao/command/ParallelCommand.h"
#include "common/dao/command/Sequence.h"
#include "support/Fixture.h"
#include "support/Outcome.h"

using namespace common;
using test::Outcome;
using testing::ElementsAre;

namespace {

struct TokenTest : test::Fixture
{
    /// A step that notes its name and answers a token for the test to settle.
    Step step(const QString &name)
    {
        return [this, name] {
            started.append(name);
            return tokens[name] = std::make_shared<AsyncToken>(name);
        };
    }

    // Its token is null: there is nothing to wait for.
    const Step nothing = [] { return Token(); };
    QObject owner;
    QStringList started;
    QMap<QString, Token> tokens;
};

TEST_F(TokenTest, OnlyTheCachingTokenTellsLateResponders)
{
    const Token plain = std::make_shared<AsyncToken>();
    plain->applyResult({7});
    EXPECT_FALSE(Outcome(plain).isSettled());
    EXPECT_EQ(plain->result(), 7);

    // Made as failed and then given a result, the token replays both to a late responder, in that
    // order.
    const Token caching = AsyncTokenCacheResponse::failed({"404"});
    caching->applyResult({7});
    QStringList heard;
    caching->addResponder(
        &owner, [&](const ResultEvent &event) { heard << event.result.toString(); },
        [&](const FaultEvent &event) { heard << event.fault.code; });
    EXPECT_THAT(heard, ElementsAre("404", "7"));
}

TEST_F(TokenTest, AHandlerThatThrowsLeavesNobodyWaitingAndTellsNobodyTwice)
{
    log.expect("could not be used: unreadable");
    log.expect("fault handler has failed: again");
    const Token token = AsyncTokenCacheResponse::create();
    Outcome before(token);
    token->addResponder(
        &owner, [](auto &) { throw AnswerError("unreadable", 12); }, [](auto &) { throw AnswerError("again"); });
    Outcome after(token);

    // `before` hears the result. The second responder throws on it, which turns the token's answer
    // into a fault with the code "error12"; `after` and later listeners hear that and not the
    // result.
    token->applyResult();

    EXPECT_EQ(before.wait(), "result");
    EXPECT_EQ(after.wait(), "error12");
    EXPECT_EQ(Outcome(token).wait(), "error12");
}

TEST_F(TokenTest, ASequenceEndsAtAStepWithoutAToken)
{
    Outcome outcome(Sequence(&owner, true, {step("a"), step("b"), nothing, step("c")}).execute());
    EXPECT_THAT(started, ElementsAre("a"));
    tokens["a"]->applyResult();
    EXPECT_FALSE(outcome.isSettled());
    // The null token after "b" ends the sequence with success, and "c" is never started.
    tokens["b"]->applyResult();

    EXPECT_THAT(started, ElementsAre("a", "b"));
    EXPECT_EQ(outcome.wait(), "result");
    EXPECT_EQ(Outcome(Sequence(&owner, true).execute()).wait(), "result");
}

TEST_F(TokenTest, ASequencePassesOnAFaultOrOverIt)
{
    const Token strict = Sequence(&owner, true, {step("a"), step("never")}).execute();
    Outcome lenient(Sequence(&owner, false, {step("b"), step("c")}).execute());
    // "c" starts when "b" has failed, so its token exists by the time the loop takes it.
    for (const char *name : {"a", "b", "c"})
        tokens.take(name)->applyFault({{"503"}});

    EXPECT_THAT(started, ElementsAre("a", "b", "c"));
    EXPECT_EQ(lenient.wait(), "result");
    Outcome late(strict);
    ASSERT_EQ(late.wait(), "503");
    EXPECT_EQ(late.faults[0].message, "a");
}

TEST_F(TokenTest, ASequenceStopsWithItsOwner)
{
    auto shortLived = std::make_unique<QObject>();
    Sequence(shortLived.get(), true, {step("a"), step("never")}).execute();
    shortLived.reset();
    tokens["a"]->applyResult();
    EXPECT_THAT(started, ElementsAre("a"));
}

TEST_F(TokenTest, AGroupWaitsForAllAndReportsTheLastFaultWithItsMessage)
{
    const Step done = [] { return AsyncTokenCacheResponse::succeeded(); };
    Outcome outcome(ParallelCommand("mine").excecute(done, step("a"), nothing, step("b"), step("c")));
    // Last means last in time: "c" fails first and "a" after it, so 503 is reported although "a"
    // stands before "c" in the group. The success of "b" does not hide it.
    tokens["c"]->applyFault({{"404"}});
    tokens["a"]->applyFault({{"503"}});
    EXPECT_FALSE(outcome.isSettled());
    tokens["b"]->applyResult();

    ASSERT_EQ(outcome.wait(), "503");
    EXPECT_EQ(outcome.faults[0].message, "mine");
    for (const Steps &steps : {Steps(), Steps{nothing, done}}) {
        Outcome atOnce(ParallelCommand("mine").excecuteArray(steps));
        ASSERT_EQ(atOnce.wait(), "result");
        EXPECT_EQ(atOnce.results[0].message, "mine");
    }
}

} // namespace
