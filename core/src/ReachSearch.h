#pragma once
// The breadth-first search of the places a run reaches, each expanded once with its moves in the
// fixed order, and the cells those moves pass.

#include "ReachGround.h"

#include <cstdint>
#include <vector>

namespace kvo::reach {

// A move as the search tries it; the cells it passes are traced again for the path only.
struct MoveCode {
    MoveKind kind;
    Heading heading;
    std::uint8_t rise;
    std::uint8_t across;
};

class Search {
public:
    Search(const Ground& ground, const ReachModel& model);

    // Every place reached from the place `start`, in the order found: by the moves they take,
    // ties in the order of the moves.
    void run(int start);

    const std::vector<int>& order() const { return order_; }
    bool isReached(int cell) const { return distance_[static_cast<std::size_t>(cell)] >= 0; }
    int parent(int cell) const { return parent_[static_cast<std::size_t>(cell)]; }
    MoveCode via(int cell) const { return via_[static_cast<std::size_t>(cell)]; }
    // The places reached from which a run reaches one of `finishes`.
    std::vector<std::uint8_t> leadingTo(const std::vector<int>& finishes) const;
    // Per cell: 1 where the player's anchor passes.
    std::vector<std::uint8_t> passedAnchors() const;

private:
    void expand(int from);
    void expandSideways(int from, Heading heading);
    void expandUpAndDown(int from);
    // The move `code` from `from`, falling from the open cell `fallFrom`; false when it dies.
    bool land(int from, MoveCode code, int fallFrom);
    void arrive(int from, MoveCode code, int end);
    void markRise(int from, int rise);

    const Ground& ground_;
    int jumpHeight_;
    int jumpLength_;
    std::vector<int> distance_;
    std::vector<int> parent_;
    std::vector<MoveCode> via_;
    std::vector<int> order_;
    // The moves' ends, place by place in order: those of order_[k] from edgeStart_[k] on.
    std::vector<int> edgeStart_;
    std::vector<int> edges_;
    std::vector<int> lastSource_;
    std::vector<std::uint8_t> passed_;    // anchors passed on the way up and across
    std::vector<std::uint8_t> fallStart_; // anchors a fall that ends in a place starts from
};

// The anchor cells of the move `code` from `from` (Reachability.h: ReachMove::cells).
std::vector<LevelCell> traceMove(const Ground& ground, int from, MoveCode code);

} // namespace kvo::reach
