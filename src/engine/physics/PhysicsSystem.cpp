/*
 * Mirrors enabled colliders and rigidbodies into a Box2D world and carries the results back to
 * their objects. A fixed step pushes transforms, velocities and shapes in, runs the solver, writes
 * moved bodies out, then compares the touching pairs with those of the step before and calls the
 * components' enter and exit methods. Solver callbacks only count contacts, so game code runs
 * after the solver has finished. Records are keyed by component or object id, and removed ones go
 * to pools for reuse. Taps go through the same collider records but test the shapes themselves,
 * not the Box2D fixtures.
 */
#include "engine/physics/PhysicsSystem.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <span>
#include <utility>

#include "engine/core/EngineSetup.h"
#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace tw {

namespace {

constexpr float kGravity = -9.81f;
constexpr float kDefaultFriction = 0.4f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Below these a polygon piece is degenerate for Box2D, which would replace it by a unit box.
constexpr float kMinPieceArea = 1e-4f;
constexpr float kMinEdge = 0.01f;

constexpr float kDegToRad = kPi / 180.0f;
// A child collider's place on its parent's body is rebuilt only when it moved by more than this
// (units or degrees), not for the rounding of every step's transforms.
constexpr float kPoseTolerance = 1e-4f;

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

// Twice the signed area of triangle o, a, b: positive when the turn is counter-clockwise. For
// (0,0), (1,0), (0,1) it is 1; swapping the last two gives -1.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum, positive for a counter-clockwise outline. A unit square gives 1, or -1 when listed
// the other way round; an empty list gives 0 because the loop does not run.
float SignedArea(std::span<const Vec2> pts) {
    float area = 0.0f;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        area += pts[j].x * pts[i].y - pts[i].x * pts[j].y;
    }
    return area * 0.5f;
}

// Convex means that no two corners turn in opposite directions. Straight corners count as neither,
// so extra points along an edge are accepted. The outline must not cross itself, since a pentagram
// also turns one way throughout.
bool IsConvex(const std::vector<Vec2>& pts) {
    bool positive = false;
    bool negative = false;
    for (size_t i = 0; i < pts.size(); ++i) {
        float c = Cross(pts[i], pts[(i + 1) % pts.size()], pts[(i + 2) % pts.size()]);
        positive |= c > 0.0f;
        negative |= c < 0.0f;
    }
    return !(positive && negative);
}

// Expects a counter-clockwise triangle. Points on an edge count as inside, so an outline corner
// that merely touches a candidate ear blocks it.
bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Ear clipping of a simple outline into triangles (counter-clockwise).
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> pts) {
    std::vector<std::array<Vec2, 3>> out;
    // The ear and inside tests below read a positive cross product as a convex corner, which holds
    // only for counter-clockwise order.
    if (SignedArea(pts) < 0.0f) {
        std::reverse(pts.begin(), pts.end());
    }
    // Bounds the number of tries, 25 for five corners, so an outline in which no further ear is
    // found ends the loop instead of spinning forever. The uncut remainder then adds no triangle.
    size_t guard = pts.size() * pts.size();
    size_t i = 0;
    while (pts.size() > 3 && guard-- > 0) {
        size_t n = pts.size();
        Vec2 a = pts[(i + n - 1) % n];
        Vec2 b = pts[i % n];
        Vec2 c = pts[(i + 1) % n];
        bool ear = Cross(a, b, c) > 0.0f;
        for (size_t k = 0; ear && k < n; ++k) {
            Vec2 p = pts[k];
            if (k != (i + n - 1) % n && k != i % n && k != (i + 1) % n && InsideTriangle(p, a, b, c)) {
                ear = false;
            }
        }
        if (ear) {
            out.push_back({a, b, c});
            // The index grows only when a corner is not an ear. Taking it modulo the current size
            // keeps it valid as the outline shrinks.
            pts.erase(pts.begin() + static_cast<long>(i % n));
        } else {
            ++i;
        }
    }
    if (pts.size() == 3) {
        out.push_back({pts[0], pts[1], pts[2]});
    }
    return out;
}

// Checks both area and edges, since either can fail alone: a 1 by 0.005 strip has area enough
// (0.005), yet its short sides are below kMinEdge.
bool UsablePiece(std::span<const Vec2> pts) {
    if (std::fabs(SignedArea(pts)) < kMinPieceArea) {
        return false;
    }
    for (size_t i = 0; i < pts.size(); ++i) {
        if ((pts[i] - pts[(i + 1) % pts.size()]).Length() < kMinEdge) {
            return false;
        }
    }
    return true;
}

using PairKey = std::pair<uint64_t, uint64_t>;

// Puts the smaller id first so a pair has one key whichever fixture Box2D names first: (7, 3) and
// (3, 7) both become {3, 7}.
PairKey MakePair(uint64_t a, uint64_t b) {
    return a < b ? PairKey{a, b} : PairKey{b, a};
}

// Scene order as the path of child indices from the roots; later paths are drawn (and tapped) on top.
std::vector<size_t> SceneOrderOf(World& world, GameObject* object) {
    std::vector<size_t> path;
    for (GameObject* o = object; o != nullptr; o = o->parent()) {
        const auto& siblings = o->parent() ? o->parent()->children() : world.roots();
        path.push_back(
            static_cast<size_t>(std::find(siblings.begin(), siblings.end(), o) - siblings.begin()));
    }
    // The walk collects indices from the object upwards; reversed, the vectors compare from the
    // root down. A child {0, 1} then sorts after its parent {0} and before the parent's next
    // sibling {1}.
    std::reverse(path.begin(), path.end());
    return path;
}

// Takes the layer and order of the nearest sprite at or above the object, so a collider on a child
// without a sprite sorts with the picture it belongs to. With no sprite on the way up it counts as
// order 0 in the default layer.
std::pair<int, int> SortingOf(GameObject* object) {
    for (GameObject* o = object; o != nullptr; o = o->parent()) {
        if (auto* sr = o->GetComponent<SpriteRenderer>()) {
            return {SortingLayerIndex(sr->sortingLayer), sr->order};
        }
    }
    return {SortingLayerIndex("Default"), 0};
}

}  // namespace

// Holds the Box2D world with the records that tie it to components, and is itself the contact
// listener that keeps the solver's touch counts.
struct PhysicsSystem::Impl : public b2ContactListener {
    struct ColliderRec {
        Collider2D* collider = nullptr;
        ObjectHandle object;
        // This shape, the trigger flag, the scale and the relative pose are the values the present
        // fixtures were built from. SyncIn compares them with the live ones to decide on a
        // rebuild.
        ColliderShape shape;
        bool trigger = false;
        Vec2 scale;
        // Where the collider's object sits in its body's frame (it differs for a child's collider).
        Vec2 relativePosition;
        float relativeRotation = 0.0f;
        // The object whose body carries the fixtures: the nearest one upwards with a registered
        // rigidbody, or the collider's own. DropBodyIfUnused reads it to learn whether a body is
        // still needed.
        ObjectHandle bodyObject;
        b2Body* body = nullptr;
        std::vector<b2Fixture*> fixtures;
    };
    struct BodyRec {
        GameObject* object = nullptr;
        Rigidbody2D* rigidbody = nullptr;  // registered (enabled and active), or null: static
        b2Body* body = nullptr;
        // The transform on which object and body last agreed. A difference in SyncBodyIn means the
        // object was moved from outside; a difference in SyncOut means the solver moved the body.
        Vec3 lastPosition;
        float lastRotation = 0.0f;
        // Set only for a step in which a kinematic move borrows the velocity; SyncOut puts it back
        // and clears it.
        std::optional<b2Vec2> restoreVelocity;
    };
    // Stored by handle when the pair begins, so its end can still be told after a collider record
    // has gone.
    struct Touch {
        ObjectHandle a;
        ObjectHandle b;
        // The objects of the bodies the colliders belong to, told as well when they are other objects.
        ObjectHandle bodyA;
        ObjectHandle bodyB;
        bool trigger = false;
    };
    struct Event {
        Touch touch;
        bool begin = false;
    };

    // The Box2D world keeps this pointer, so an Impl must stay at one address for its whole life.
    explicit Impl(World& w) : world(w), b2world(b2Vec2(0.0f, kGravity)) { b2world.SetContactListener(this); }

    void BeginContact(b2Contact* contact) override { Count(contact, +1); }
    void EndContact(b2Contact* contact) override { Count(contact, -1); }

    // A collider cut into several pieces can have several contacts with the same partner, so the
    // pair counts as touching until the last one ends: +1, +1, -1 still leaves 1. Entries at zero
    // are erased, because CollectEvents takes the mere presence of a key as touching.
    void Count(b2Contact* contact, int delta) {
        PairKey key = MakePair(contact->GetFixtureA()->GetUserData().pointer,
                               contact->GetFixtureB()->GetUserData().pointer);
        int& n = solverCounts[key];
        n += delta;
        if (n <= 0) {
            solverCounts.erase(key);
        }
    }

    // The nearest object up from the collider's own that has a body in the simulation; else its own.
    GameObject* OwnerOf(Collider2D* c) {
        for (GameObject* o = c->gameObject(); o != nullptr; o = o->parent()) {
            auto it = bodies.find(o->id());
            // A record without a rigidbody is just the static body made for that object's own
            // collider, so a child's collider does not attach to it.
            if (it != bodies.end() && it->second.rigidbody != nullptr) {
                return o;
            }
        }
        return c->gameObject();
    }

    // Finds or makes the record only; the Box2D body itself is created in SyncBodyIn. The
    // reference stays valid while other records come and go, since map nodes do not move.
    BodyRec& BodyFor(GameObject* object) {
        auto it = bodies.find(object->id());
        if (it == bodies.end()) {
            it = Recycled(bodies, spareBodies, object->id());
        }
        it->second.object = object;
        return it->second;
    }

    // Pooled projectiles switch their colliders and bodies on and off with every shot: the records'
    // map nodes are kept and used again, so a shot allocates nothing once the pools have been through
    // one round. A reused collider record keeps its fixture list's storage.
    template <typename Map>
    static typename Map::iterator Recycled(Map& map, std::vector<typename Map::node_type>& spare,
                                           const typename Map::key_type& id) {
        if (spare.empty()) {
            return map.try_emplace(id).first;
        }
        typename Map::node_type node = std::move(spare.back());
        spare.pop_back();
        // A key may be changed only while its node is outside the map. The id must not be in the
        // map yet, which callers check first; otherwise the insert would return the existing
        // entry.
        node.key() = id;
        Clear(node.mapped());
        return map.insert(std::move(node)).position;
    }
    template <typename Record>
    static void Clear(Record& rec) {
        rec = Record{};
    }
    static void Clear(ColliderRec& rec) {
        // Assigning a fresh record would throw away the vector's storage, so it is moved out,
        // emptied and put back.
        std::vector<b2Fixture*> fixtures = std::move(rec.fixtures);
        fixtures.clear();
        rec = ColliderRec{};
        rec.fixtures = std::move(fixtures);
    }

    // Takes the record out of the map, into the pool while there is room. The iterator no longer
    // belongs to the map afterwards, so loops must fetch the next one beforehand. Old values stay
    // in a pooled record until Recycled clears it.
    template <typename Map>
    static void Retire(Map& map, std::vector<typename Map::node_type>& spare, typename Map::iterator it) {
        if (spare.size() < kSpareRecords) {
            spare.push_back(map.extract(it));
        } else {
            map.erase(it);
        }
    }

    // Must run while the body still exists. Destroying a fixture makes Box2D end its contacts,
    // which comes back through EndContact and lowers the touch counts.
    void DestroyFixtures(ColliderRec& rec) {
        for (b2Fixture* f : rec.fixtures) {
            rec.body->DestroyFixture(f);
        }
        rec.fixtures.clear();
        rec.body = nullptr;
    }

    // A body stays while it has a rigidbody or while some collider names it as its body. Callers
    // therefore retire or reassign the collider's record first, or it would keep the old body
    // alive.
    void DropBodyIfUnused(uint64_t objectId) {
        auto it = bodies.find(objectId);
        if (it == bodies.end() || it->second.rigidbody != nullptr) {
            return;
        }
        for (const auto& [id, c] : colliders) {
            if (c.bodyObject.id() == objectId) {
                return;
            }
        }
        // Still null when the record was added and removed without a step in between.
        if (it->second.body) {
            b2world.DestroyBody(it->second.body);
        }
        Retire(bodies, spareBodies, it);
    }

    void RemoveColliderRec(uint64_t id) {
        auto it = colliders.find(id);
        if (it == colliders.end()) {
            return;
        }
        // Read before the record is retired, as it is needed afterwards to decide whether the body
        // can go too.
        uint64_t objectId = it->second.bodyObject.id();
        DestroyFixtures(it->second);
        Retire(colliders, spareColliders, it);
        DropBodyIfUnused(objectId);
    }

    b2BodyType DesiredType(const BodyRec& rec) const {
        if (rec.rigidbody == nullptr) {
            return b2_staticBody;
        }
        switch (rec.rigidbody->bodyType()) {
            case RigidbodyType2D::Dynamic:
                return b2_dynamicBody;
            case RigidbodyType2D::Kinematic:
                return b2_kinematicBody;
            case RigidbodyType2D::Static:
                return b2_staticBody;
        }
        return b2_staticBody;
    }

    // Brings one body in line with its object: first the transform, then the type, then the
    // rigidbody's settings and requests. Records without a rigidbody stop after the type.
    void SyncBodyIn(BodyRec& rec, float dt) {
        GameObject* object = rec.object;
        Vec3 position = object->position();
        float rotation = object->rotation();
        if (rec.body == nullptr) {
            b2BodyDef def;
            def.type = DesiredType(rec);
            def.position = ToB2(position.XY());
            def.angle = rotation * kDegToRad;
            def.userData.pointer = object->id();
            if (rec.rigidbody) {
                def.linearVelocity = ToB2(rec.rigidbody->velocity());
            }
            rec.body = b2world.CreateBody(&def);
        } else if (!(position == rec.lastPosition) || rotation != rec.lastRotation) {
            // Done only when the object's transform changed since the last sync. Setting it every
            // step would overwrite the solver's own position with a converted copy and keep
            // resting bodies awake.
            rec.body->SetTransform(ToB2(position.XY()), rotation * kDegToRad);
            rec.body->SetAwake(true);
        }
        rec.lastPosition = position;
        rec.lastRotation = rotation;
        b2Body* body = rec.body;
        if (body->GetType() != DesiredType(rec)) {
            body->SetType(DesiredType(rec));
        }
        Rigidbody2D* rb = rec.rigidbody;
        if (rb == nullptr) {
            return;
        }
        body->SetGravityScale(rb->gravityScale);
        body->SetFixedRotation(rb->freezeRotation);
        // Taken before the pending move, so that a velocity set in the same step is the one saved
        // in restoreVelocity.
        if (auto v = rb->TakeSetVelocity()) {
            body->SetLinearVelocity(ToB2(*v));
            body->SetAwake(true);
        }
        if (auto target = rb->TakePendingMove()) {
            if (body->GetType() == b2_kinematicBody) {
                rec.restoreVelocity = body->GetLinearVelocity();
                // The body travels to the target during the step instead of jumping, so it can
                // push what lies in its way. From x = 2 to 2.5 with dt = 0.02 the velocity is 25.
                // The division requires dt above zero.
                body->SetLinearVelocity(ToB2((*target - FromB2(body->GetPosition())) / dt));
            } else {
                // Other body types are placed at the target directly and keep their angle and
                // velocity.
                body->SetTransform(ToB2(*target), body->GetAngle());
            }
            body->SetAwake(true);
        }
    }

    // A convex piece of at most b2_maxPolygonVertices corners; its corners are copied on the stack,
    // since pooled colliders build their fixtures again with every shot.
    void AddPolygonFixture(ColliderRec& rec, std::span<const Vec2> pts, b2FixtureDef& def) {
        // A degenerate piece is skipped, so a collider may end up with fewer fixtures than pieces,
        // or with none.
        if (!UsablePiece(pts)) {
            return;
        }
        std::array<b2Vec2, b2_maxPolygonVertices> verts;
        const size_t count = std::min(pts.size(), verts.size());
        for (size_t i = 0; i < count; ++i) {
            verts[i] = ToB2(pts[i]);
        }
        b2PolygonShape poly;
        poly.Set(verts.data(), static_cast<int32>(count));
        // The pointer refers to a local shape. CreateFixture copies the shape, so it has to live
        // only until that call returns; the next piece sets the pointer anew.
        def.shape = &poly;
        rec.fixtures.push_back(rec.body->CreateFixture(&def));
    }

    void BuildFixtures(ColliderRec& rec, b2Body* body) {
        rec.body = body;
        const ColliderShape& s = rec.shape;
        GameObject* object = rec.collider->gameObject();
        // Goes from object space through world space into the body's frame, which bakes the
        // object's scale, rotation and place on the body into the corners. The body must already
        // have its transform for this step, and a change of any of these needs a rebuild.
        auto scaled = [&](Vec2 p) { return FromB2(body->GetLocalPoint(ToB2(object->LocalToWorld(p)))); };
        b2FixtureDef def;
        def.density = 1.0f;
        def.friction = kDefaultFriction;
        def.isSensor = rec.trigger;
        // The collider's id on every fixture is what lets contacts and overlap queries name the
        // pair of colliders.
        def.userData.pointer = rec.collider->id();
        switch (s.kind) {
            case ColliderShape::Kind::Box: {
                Vec2 h = s.size * 0.5f;
                Vec2 c = s.offset;
                const std::array<Vec2, 4> corners{scaled(c + Vec2{-h.x, -h.y}), scaled(c + Vec2{h.x, -h.y}),
                                                  scaled(c + h), scaled(c + Vec2{-h.x, h.y})};
                AddPolygonFixture(rec, corners, def);
                break;
            }
            case ColliderShape::Kind::Circle: {
                b2CircleShape circle;
                circle.m_p = ToB2(scaled(s.offset));
                // A Box2D circle cannot become an ellipse, so one scale has to serve. Radius 0.5
                // under scale (2, -3) gives 1.5; the absolute values keep a mirrored object's
                // radius positive, and a zero radius makes no fixture.
                circle.m_radius = s.radius * std::max(std::fabs(rec.scale.x), std::fabs(rec.scale.y));
                if (circle.m_radius > 0.0f) {
                    def.shape = &circle;
                    rec.fixtures.push_back(body->CreateFixture(&def));
                }
                break;
            }
            case ColliderShape::Kind::Polygon: {
                std::vector<Vec2> pts;
                for (Vec2 p : s.points) {
                    pts.push_back(scaled(p + s.offset));
                }
                // A mirrored object turns the outline round.
                if (SignedArea(pts) < 0.0f) {
                    std::reverse(pts.begin(), pts.end());
                }
                if (pts.size() < 3) {
                    break;
                }
                // One fixture serves a convex outline within Box2D's corner limit. A concave one,
                // or a convex one with too many corners, is cut into triangles that all carry the
                // same collider id.
                if (pts.size() <= b2_maxPolygonVertices && IsConvex(pts)) {
                    AddPolygonFixture(rec, pts, def);
                } else {
                    for (const auto& tri : Triangulate(pts)) {
                        const std::array<Vec2, 3> corners{tri[0], tri[1], tri[2]};
                        AddPolygonFixture(rec, corners, def);
                    }
                }
                break;
            }
        }
    }

    // Works in three passes, and their order matters: first each collider gets its owner and body
    // record, then the bodies are created or moved, and last the fixtures are built in the frames
    // of those bodies.
    void SyncIn(float dt) {
        for (auto it = colliders.begin(); it != colliders.end();) {
            // Checked before the stored pointer is used, since the component may no longer exist.
            // The iterator moves on first because the removal takes the node out of the map.
            if (detail::LookUpComponent(it->first) == nullptr) {
                uint64_t id = it->first;
                ++it;
                RemoveColliderRec(id);
            } else {
                GameObject* owner = OwnerOf(it->second.collider);
                // The owner changes when a rigidbody above is added or removed, or when the object
                // gets another parent. The fixtures leave the old body first, and the new owner is
                // recorded before the old body is tested for use.
                if (it->second.bodyObject.id() != owner->id()) {
                    uint64_t previous = it->second.bodyObject.id();
                    if (it->second.body) {
                        DestroyFixtures(it->second);
                    }
                    it->second.bodyObject = ObjectHandle(owner);
                    DropBodyIfUnused(previous);
                }
                BodyFor(owner);
                ++it;
            }
        }
        for (auto& [id, rec] : bodies) {
            SyncBodyIn(rec, dt);
        }
        for (auto& [id, rec] : colliders) {
            Collider2D* c = rec.collider;
            GameObject* object = c->gameObject();
            // The first pass made this record and the second its body, so the lookup finds both.
            b2Body* body = bodies[rec.bodyObject.id()].body;
            c->ReadShape(scratchShape);
            const ColliderShape& shape = scratchShape;
            Vec2 scale = object->lossyScale();
            // The place within the body's frame, which stays the same while both move together:
            // with an unrotated body at (3, 0) and the child at (4, 0) it is (1, 0).
            Vec2 relative = FromB2(body->GetLocalPoint(ToB2(object->position().XY())));
            float relativeRotation = object->rotation() - body->GetAngle() / kDegToRad;
            bool moved = (relative - rec.relativePosition).Length() > kPoseTolerance ||
                         std::fabs(relativeRotation - rec.relativeRotation) > kPoseTolerance;
            // Any difference means new fixtures, which also ends their contacts. If the shapes
            // still overlap, the contacts form again during the step, and since pairs are compared
            // only after it, no exit and enter are reported.
            if (rec.body != body || !(shape == rec.shape) || rec.trigger != c->isTrigger ||
                !(scale == rec.scale) || moved) {
                if (rec.body) {
                    DestroyFixtures(rec);
                }
                rec.shape = shape;
                rec.trigger = c->isTrigger;
                rec.scale = scale;
                rec.relativePosition = relative;
                rec.relativeRotation = relativeRotation;
                BuildFixtures(rec, body);
            }
        }
    }

    // Copies the solver's results to the objects. Bodies without a rigidbody and static ones are
    // left out, as the solver does not move them.
    void SyncOut() {
        for (auto& [id, rec] : bodies) {
            if (rec.rigidbody == nullptr || rec.body->GetType() == b2_staticBody) {
                continue;
            }
            // Restored before the report below, so the rigidbody hears its own velocity and not
            // the one borrowed for the move.
            if (rec.restoreVelocity) {
                rec.body->SetLinearVelocity(*rec.restoreVelocity);
                rec.restoreVelocity.reset();
            }
            rec.rigidbody->ReportVelocity(FromB2(rec.body->GetLinearVelocity()));
            Vec2 p = FromB2(rec.body->GetPosition());
            float degrees = rec.body->GetAngle() / kDegToRad;
            if (!(p == rec.lastPosition.XY()) || degrees != rec.lastRotation) {
                // The simulation knows only x and y, so the object's own z is kept.
                rec.object->SetPosition(Vec3(p, rec.object->position().z));
                rec.object->SetRotation(degrees);
                // Read back from the object, not taken from the body, so that whatever the setters
                // stored compares equal in the next SyncBodyIn and is not mistaken for a move from
                // outside.
                rec.lastPosition = rec.object->position();
                rec.lastRotation = rec.object->rotation();
            }
        }
    }

    // Box2D makes no contacts between two bodies that are not dynamic; triggers there (a moving
    // kinematic body in a static or kinematic area) are found here by testing the shapes directly.
    void KinematicTriggerOverlaps(std::vector<PairKey>& found) {
        for (auto& [id, rec] : bodies) {
            if (rec.body == nullptr || rec.body->GetType() != b2_kinematicBody) {
                continue;
            }
            for (b2Fixture* f = rec.body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
                struct Query : b2QueryCallback {
                    b2Fixture* self = nullptr;
                    std::vector<PairKey>* out = nullptr;
                    bool ReportFixture(b2Fixture* other) override {
                        b2Body* ob = other->GetBody();
                        // Passes over fixtures of the same body, dynamic bodies, whose contacts
                        // the solver already reports, and pairs in which neither side is a
                        // trigger. Returning true keeps the query going.
                        if (ob == self->GetBody() || ob->GetType() == b2_dynamicBody ||
                            !(self->IsSensor() || other->IsSensor())) {
                            return true;
                        }
                        for (int32 ca = 0; ca < self->GetShape()->GetChildCount(); ++ca) {
                            // The query compares only bounding boxes, so the exact shapes are
                            // tested here. Index 0 is enough for the other fixture, because
                            // circles and polygons have a single child shape.
                            if (b2TestOverlap(self->GetShape(), ca, other->GetShape(), 0,
                                              self->GetBody()->GetTransform(), ob->GetTransform())) {
                                out->push_back(
                                    MakePair(self->GetUserData().pointer, other->GetUserData().pointer));
                                break;
                            }
                        }
                        return true;
                    }
                } query;
                query.self = f;
                query.out = &found;
                for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
                    b2world.QueryAABB(&query, f->GetAABB(child));
                }
            }
        }
    }

    // The pairs touching now and the frame's events are gathered in storage kept from step to step,
    // and the touching pairs' map nodes are reused: bullets in flight enter and leave areas every
    // few frames.
    const std::vector<Event>& CollectEvents() {
        // Compares the pairs touching now with those in `touching`: pairs gone become exits, new
        // ones become enters, and unchanged pairs produce nothing. Exits come first in the list,
        // and within each group events follow the order of the ids.
        std::vector<PairKey>& now = nowScratch;
        now.clear();
        KinematicTriggerOverlaps(now);
        for (const auto& [key, n] : solverCounts) {
            now.push_back(key);
        }
        std::sort(now.begin(), now.end());
        // Two kinematic bodies find each other from both sides, and a collider in several pieces
        // can be found repeatedly, so duplicates are removed. The binary search below needs the
        // sorted order.
        now.erase(std::unique(now.begin(), now.end()), now.end());
        std::vector<Event>& events = eventsScratch;
        events.clear();
        for (auto it = touching.begin(); it != touching.end();) {
            if (!std::binary_search(now.begin(), now.end(), it->first)) {
                // Uses the touch stored on entry, as the collider records may have been removed
                // since.
                events.push_back({it->second, false});
                // Fetched before Retire takes the current node out of the map.
                auto next = std::next(it);
                Retire(touching, spareTouches, it);
                it = next;
            } else {
                ++it;
            }
        }
        for (const PairKey& key : now) {
            if (touching.count(key) != 0) {
                continue;
            }
            auto a = colliders.find(key.first);
            auto b = colliders.find(key.second);
            if (a == colliders.end() || b == colliders.end()) {
                continue;
            }
            // One trigger is enough to make the pair a trigger touch. The flag is stored, so the
            // exit is told in the same way as the enter even if isTrigger changes in between.
            Touch t{a->second.object, b->second.object, a->second.bodyObject, b->second.bodyObject,
                    a->second.trigger || b->second.trigger};
            Recycled(touching, spareTouches, key)->second = t;
            events.push_back({t, true});
        }
        return events;
    }

    static void Deliver(GameObject* receiver, GameObject* other, const Event& e) {
        if (!receiver->activeInHierarchy()) {
            return;
        }
        // By index: a contact call may add components to its object.
        for (size_t i = 0; i < receiver->components().size(); ++i) {
            Component* c = receiver->components()[i].get();
            // Tested again before each component, since an earlier call may have switched off the
            // component or the whole object.
            if (!c->enabled() || !receiver->activeInHierarchy()) {
                continue;
            }
            if (e.touch.trigger) {
                e.begin ? c->OnTriggerEnter2D(other) : c->OnTriggerExit2D(other);
            } else {
                e.begin ? c->OnCollisionEnter2D(other) : c->OnCollisionExit2D(other);
            }
        }
    }

    // Tells both sides of each touch, first the collider's object and then the body's object where
    // that is a different one. The `other` passed on is the collider's object, not its body's. An
    // event is dropped when either collider's object no longer exists.
    void Dispatch(const std::vector<Event>& events) {
        for (const Event& e : events) {
            GameObject* a = e.touch.a.Get();
            GameObject* b = e.touch.b.Get();
            if (a == nullptr || b == nullptr) {
                continue;
            }
            Deliver(a, b, e);
            if (GameObject* bodyA = e.touch.bodyA.Get(); bodyA != nullptr && bodyA != a) {
                Deliver(bodyA, b, e);
            }
            Deliver(b, a, e);
            if (GameObject* bodyB = e.touch.bodyB.Get(); bodyB != nullptr && bodyB != b) {
                Deliver(bodyB, a, e);
            }
        }
    }

    // With several tap areas on one object, the one with the lowest component id wins.
    Collider2D* TapColliderOn(GameObject* object) const {
        for (const auto& [id, rec] : colliders) {
            Collider2D* c = rec.collider;
            if (c->gameObject() == object && c->tapArea() && c->IsActiveAndEnabled()) {
                return c;
            }
        }
        return nullptr;
    }

    Collider2D* TapColliderAt(Vec2 point) const {
        Collider2D* best = nullptr;
        std::pair<int, int> bestSorting;
        std::vector<size_t> bestOrder;
        for (const auto& [id, rec] : colliders) {
            Collider2D* c = rec.collider;
            if (!c->tapArea() || !c->IsActiveAndEnabled() || !c->ContainsWorldPoint(point)) {
                continue;
            }
            std::pair<int, int> sorting = SortingOf(c->gameObject());
            std::vector<size_t> order = SceneOrderOf(world, c->gameObject());
            // Sorting layer decides first, then order, then scene position: (1, -5) beats (0, 10).
            // Two colliders on the same object tie, and the one with the lower component id is
            // kept.
            if (best == nullptr || sorting > bestSorting || (sorting == bestSorting && order > bestOrder)) {
                best = c;
                bestSorting = sorting;
                bestOrder = std::move(order);
            }
        }
        return best;
    }

    static void TapCollider(Collider2D* collider) {
        GameObject* object = collider->gameObject();
        // An OnTap call may destroy the collider, so its action list is run only if the handle
        // still finds it.
        ComponentHandle<Collider2D> keep(collider);
        for (size_t i = 0; i < object->components().size(); ++i) {
            Component* c = object->components()[i].get();
            if (c->enabled()) {
                c->OnTap();
            }
        }
        if (Collider2D* still = keep.Get()) {
            still->onTap.Invoke();
        }
    }

    World& world;
    b2World b2world;
    ColliderShape scratchShape;  // each step's read of a collider, kept so reading allocates nothing
    std::map<uint64_t, ColliderRec> colliders;  // by component id, which follows creation order
    std::map<uint64_t, BodyRec> bodies;         // by object id
    // The limit for each pool separately; records beyond it are freed.
    static constexpr size_t kSpareRecords = 256;
    std::vector<std::map<uint64_t, ColliderRec>::node_type> spareColliders;
    std::vector<std::map<uint64_t, BodyRec>::node_type> spareBodies;
    std::map<PairKey, int> solverCounts;  // touching fixture contacts per collider pair
    std::map<PairKey, Touch> touching;    // collider pairs reported as entered
    std::vector<std::map<PairKey, Touch>::node_type> spareTouches;
    std::vector<PairKey> nowScratch;
    std::vector<Event> eventsScratch;
};

PhysicsSystem::PhysicsSystem(World& world) : impl_(std::make_unique<Impl>(world)) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
PhysicsSystem::~PhysicsSystem() = default;

// Reacts to the press alone, not to moves or releases, and returns true only when a tap area was
// hit. Without a main camera a screen position has no place in the world, so nothing is hit.
bool PhysicsSystem::OnPointer(const PointerEvent& e) {
    if (e.type != PointerEvent::Type::Down) {
        return false;
    }
    Camera* camera = Camera::Main(impl_->world);
    if (camera == nullptr) {
        return false;
    }
    Collider2D* hit = impl_->TapColliderAt(camera->ScreenToWorld(e.position));
    if (hit == nullptr) {
        return false;
    }
    Impl::TapCollider(hit);
    return true;
}

// Events go out last because their handlers may add or remove colliders and bodies, which Box2D
// does not allow while it is stepping.
void PhysicsSystem::FixedStep(float dt) {
    impl_->SyncIn(dt);
    impl_->b2world.Step(dt, kVelocityIterations, kPositionIterations);
    impl_->SyncOut();
    impl_->Dispatch(impl_->CollectEvents());
}

// Empty when the object has no active tap area or when there is no main camera.
std::optional<Vec2> PhysicsSystem::ScreenPointOf(GameObject* object) {
    Collider2D* c = impl_->TapColliderOn(object);
    Camera* camera = Camera::Main(impl_->world);
    if (c == nullptr || camera == nullptr) {
        return std::nullopt;
    }
    return camera->WorldToScreen(c->WorldCenter());
}

// Also drops colliders of other objects whose fixtures sit on this object's body. They go before
// the body, because their fixtures have to be destroyed while it exists. The ids are collected
// first, since each removal changes the map being searched.
void PhysicsSystem::ObjectRemoved(GameObject* object) {
    std::vector<uint64_t> ids;
    for (const auto& [id, rec] : impl_->colliders) {
        if (rec.object.id() == object->id() || rec.bodyObject.id() == object->id()) {
            ids.push_back(id);
        }
    }
    for (uint64_t id : ids) {
        impl_->RemoveColliderRec(id);
    }
    auto it = impl_->bodies.find(object->id());
    // The record may already be gone: without a rigidbody, removing its last collider drops the
    // body as well.
    if (it != impl_->bodies.end()) {
        if (it->second.body) {
            impl_->b2world.DestroyBody(it->second.body);
        }
        Impl::Retire(impl_->bodies, impl_->spareBodies, it);
    }
}

GameObject* PhysicsSystem::TapTargetAt(Vec2 worldPoint) const {
    Collider2D* c = impl_->TapColliderAt(worldPoint);
    return c ? c->gameObject() : nullptr;
}

// Taps the object directly, without regard to position or to what is drawn above it.
bool PhysicsSystem::Tap(GameObject* object) {
    Collider2D* c = impl_->TapColliderOn(object);
    if (c == nullptr) {
        return false;
    }
    Impl::TapCollider(c);
    return true;
}

void PhysicsSystem::AddCollider(Collider2D* collider) {
    auto it = impl_->colliders.find(collider->id());
    if (it == impl_->colliders.end()) {
        it = Impl::Recycled(impl_->colliders, impl_->spareColliders, collider->id());
    }
    auto& rec = it->second;
    rec.collider = collider;
    rec.object = ObjectHandle(collider->gameObject());
    // A starting value only: the next SyncIn looks for the real owner and builds the fixtures. Tap
    // tests can find the collider before that.
    rec.bodyObject = rec.object;
}

// Takes the fixtures out at once, while the exits of pairs it was touching are gathered in the
// next step from the stored touches.
void PhysicsSystem::RemoveCollider(Collider2D* collider) {
    impl_->RemoveColliderRec(collider->id());
}

// Only notes the rigidbody. The next SyncIn creates the body and moves colliders on this object
// and its children over to it.
void PhysicsSystem::AddBody(Rigidbody2D* body) {
    impl_->BodyFor(body->gameObject()).rigidbody = body;
}

void PhysicsSystem::RemoveBody(Rigidbody2D* body) {
    auto it = impl_->bodies.find(body->gameObject()->id());
    if (it == impl_->bodies.end()) {
        return;
    }
    // The body survives while colliders still use it and turns static at the next sync, since
    // DesiredType treats a missing rigidbody as static.
    it->second.rigidbody = nullptr;
    impl_->DropBodyIfUnused(it->first);
}

// Includes the static bodies made for colliders without a rigidbody; newly added ones count from
// the next step on.
int PhysicsSystem::BodyCount() const {
    return static_cast<int>(impl_->b2world.GetBodyCount());
}

TW_REGISTER_SYSTEM(PhysicsSystem, 10,
                   [](World& world, const EngineOptions&) { world.AddSystem<PhysicsSystem>(world); });

}  // namespace tw
