/*
 * Checks object pools: the order of reuse, repeated returns, and pools that are disposed or lose
 * items while they are in use. A pool makes items through a factory, keeps idle ones for the next
 * Take and tracks active ones for walks and ReturnAll. Row is a plain item that records what
 * happens to it, and Spark a component whose running state the pool switches. Several tests call
 * back into the pool from inside a return, the hardest case for its lists.
 */
#include "foundation/Pool.h"

#include "FoundationTest.h"

namespace Testing {
namespace {

using namespace Pooling;

struct Row : BasePooled {
    // Only notes the call and frees nothing, so a test can still look at the row afterwards.
    void Dispose() override { disposed = true; }
    void OnReturnedToPool() override { onReturned(); }

    bool disposed = false;
    Callback<> onReturned;
};

struct Spark : Component {
    static void Describe(TypeBuilder<Spark>& type) { type.Base<Component>(); }
};

class PoolTest : public FoundationTest {
protected:
    // The fixture owns the rows and the pool gets bare pointers, which lets a test destroy a row
    // behind the pool's back.
    Ref<Pool> MakePool() {
        return Pool::Create([this] { return rows.emplace_back(std::make_unique<Row>()).get(); });
    }

    std::vector<std::unique_ptr<Row>> rows;
};

TEST_F(PoolTest, TheLastToReturnIsTheNextTaken) {
    SimplePool<Row> pool;
    pool.OnItemReturnedToPool.Add(Mark("r"));
    pool.WarmUp(2);
    const Ref<Row> first = pool.Take(), second = pool.Take(), third = pool.Take();
    // Two marks come from WarmUp and one from the third Take, which found nothing idle: a new item
    // also passes through a return.
    EXPECT_EQ(TakeTrace(), "rrr");
    EXPECT_TRUE(third->Active());

    second->ReturnToPool();
    EXPECT_FALSE(second->Active());
    EXPECT_EQ(pool.Take(), second);
    pool.ReturnAll();
    EXPECT_EQ(TakeTrace(), "rrrr");
    // ReturnAll gave this row back last, so it is the first to leave again.
    EXPECT_EQ(pool.Take(), first);
    EXPECT_THROW(pool.Take<Spark>(), InvalidCastError);
}

TEST_F(PoolTest, AnInstanceReturnedAgainWhileIdleIsHandedOutOnce) {
    void (*const lateReturns[])(SimplePool<Row>&, const Ref<Row>&) = {
        [](SimplePool<Row>&, const Ref<Row>& row) { row->ReturnToPool(); },
        [](SimplePool<Row>& pool, const Ref<Row>& row) { pool.Return(row); }};
    for (const auto lateReturn : lateReturns) {
        SimplePool<Row> pool;
        pool.OnItemReturnedToPool.Add(Mark("r"));
        const Ref<Row> late = pool.Take(), other = pool.Take();
        late->onReturned = Mark("o");
        pool.ReturnAll();
        // The row's own hook runs after the pool's event, and late is the last to go back.
        EXPECT_EQ(TakeTrace(), "rrrro") << "two made, two returned";
        lateReturn(pool, late);
        EXPECT_EQ(TakeTrace(), "");
        // A second entry in the idle list would hand the same row to both calls.
        EXPECT_NE(pool.Take(), pool.Take());
    }
}

TEST_F(PoolTest, DisposingAllPoolsSparesWhatIsOut) {
    MakePool()->WarmUp(2);
    // The cast yields null, but a row has still left the pool. It is the last one made, which
    // leaves rows[0] idle to be disposed.
    EXPECT_FALSE(Pool::GetPool(0)->Take<Spark>());
    const Ref<Row> out = Pool::GetPool(0)->GetActiveItems<Row>().at(0);
    Pool::DisposeAllPools();

    EXPECT_TRUE(rows[0]->disposed);
    EXPECT_FALSE(out->disposed);
    EXPECT_THROW(Pool::GetPool(0), ArgumentOutOfRangeError);
    out->ReturnToPool();
    EXPECT_FALSE(out->Active());
}

TEST_F(PoolTest, AWalkMeetsEveryItemThoughTheyReturnOnTheWay) {
    const Ref<Pool> pool = MakePool();
    for (int i = 0; i < 4; ++i)
        pool->Take();
    // One of four active rows dies without being returned; the walk skips it and makes three
    // marks.
    rows[1].reset();
    pool->ForEachActiveItem([&](IPooled& item) {
        trace += "m";
        item.ReturnToPool();
    });
    EXPECT_EQ(trace, "mmm");
    EXPECT_THAT(pool->GetActiveItems<Row>(), IsEmpty());
}

TEST_F(PoolTest, AWalkEndsWhenAnItemDisposesItsPool) {
    void (*const walks[])(Pool&) = {
        [](Pool& pool) { pool.ForEachActiveItem(&IPooled::ReturnToPool); },
        [](Pool& pool) { pool.ReturnAll(); }};
    for (const auto walk : walks) {
        const Ref<Pool> pool = MakePool();
        const Ref<Row> first = pool->Take<Row>(), second = pool->Take<Row>();
        // Both rows get the hook because the test does not fix which is returned first.
        first->onReturned = second->onReturned = &Pool::DisposeAllPools;
        walk(*pool);
        EXPECT_FALSE(pool);
        // Exactly one row was returned before its hook disposed the pool; the other stays active
        // because the walk stopped.
        EXPECT_NE(first->Active(), second->Active());
    }
}

TEST_F(PoolTest, ComponentsAreSwitchedOffWhileIdleAndReplacedWhenDestroyed) {
    BehaviourPool<Spark> pool(&Spawn<Spark>);
    pool.WarmUp(1);
    EXPECT_FALSE(Find("Spark")->IsActive());
    const Ref<Spark> spark = pool.Take();
    pool.Return(spark);
    EXPECT_FALSE(spark->IsRunning());
    EXPECT_EQ(pool.Take(), spark);
    EXPECT_TRUE(spark->IsRunning());
    pool.Reset();
    EXPECT_FALSE(spark->IsRunning());

    spark->Owner().Destroy();
    // Destruction takes effect with the frame. After it, the idle entry refers to a dead
    // component, and Take must make a new one.
    Step();
    EXPECT_TRUE(pool.Take()->IsRunning());
}

} // namespace
} // namespace Testing
