/*
 * Records sprites into a batch and reads back its two outputs: a flat list of triangle vertices,
 * six to a plain quad, and the sections that cut that list into runs sharing one texture, clip and
 * space. Clips and alphas are stacks that shape the draws made while they are in force. Expected
 * values follow by hand from rectangles given as x, y, width and height, and Area measures
 * coverage where single vertices would say too little.
 */
#include "engine/render/sprite_batch.h"

#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace plumerin {
namespace {

const TextureRef Atlas{1, {256, 256}};
const TextureRef Font{2, {512, 512}};
const Rect Source{0, 0, 64, 64};

// Half the cross product of two edges is a triangle's area; the absolute value makes winding
// irrelevant. Overlapping triangles count twice, so a sum equal to the rectangle's area speaks
// against overlaps as well as gaps. Writing i + 2 < size() keeps an empty span from wrapping the
// unsigned size below zero.
float Area(std::span<const SpriteVertex> vertices) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const glm::vec2 a{vertices[i].Position};
        const glm::vec2 b{vertices[i + 1].Position};
        const glm::vec2 c{vertices[i + 2].Position};
        area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    return area;
}

TEST(SpriteBatch, BreaksOnlyWhereTextureClipOrSpaceChange) {
    SpriteBatch batch;
    batch.Draw(Atlas, Source, {0, 0, 10, 10});
    batch.PushAlpha(0.5f);
    batch.Draw(Atlas, {64, 0, 64, 64}, {20, 0, 10, 10}, {1, 0, 0, 1});
    batch.DrawNineSlice(Atlas, Source, {8, 8, 8, 8}, {0, 40, 100, 30});
    batch.PopAlpha();
    batch.UseScreenSpace(1.0f);
    batch.Draw(Font, Source, {0, 0, 10, 10});
    batch.Draw(Atlas, Source, {0, 0, 10, 10});
    batch.PushClip({0, 0, 50, 50});
    batch.Draw(Atlas, Source, {0, 0, 10, 10});
    batch.PushClip({0, 0, 50, 50});
    batch.Draw(Atlas, Source, {10, 0, 10, 10});
    batch.PopClip();
    batch.PopClip();
    batch.UseWorldSpace(glm::mat4(2.0f));
    batch.Draw(Atlas, Source, {0, 0, 1, 1});

    const auto sections = batch.Sections();
    ASSERT_EQ(sections.size(), 5u);
    // One plain quad, one tinted quad and nine slices make 11 quads, so 66 vertices.
    EXPECT_EQ(sections[0].Count, 6u * 11) << "alpha and the same space again do not break a batch";
    EXPECT_EQ(sections[1].Texture, Font);
    EXPECT_EQ(sections[2].Texture, Atlas);
    EXPECT_FALSE(sections[2].Clip.has_value());
    ASSERT_TRUE(sections[3].Clip.has_value());
    EXPECT_EQ(*sections[3].Clip, (Rect{0, 0, 50, 50}));
    EXPECT_EQ(sections[3].Count, 12u) << "an equal nested clip continues the section";
    EXPECT_NE(sections[4].Space, sections[3].Space);
    // Sections must tile the vertex list in order: here they start at 0, 66, 72, 78 and 90, and
    // the last ends at 96.
    std::size_t next = 0;
    for (const auto& section : sections) {
        EXPECT_EQ(section.First, next);
        next += section.Count;
    }
    EXPECT_EQ(next, batch.Vertices().size());
}

TEST(SpriteBatch, ColoursArePremultipliedThroughNestedAlpha) {
    SpriteBatch batch;
    batch.PushAlpha(0.5f);
    batch.PushAlpha(0.5f);
    batch.Draw(Atlas, Source, {0, 0, 10, 10}, {1.0f, 0.5f, 0.0f, 1.0f});
    batch.PopAlpha();
    batch.Draw(Atlas, Source, {0, 0, 10, 10}, {1.0f, 1.0f, 1.0f, 0.5f});
    // Two halves leave a quarter: 0.25 * 255 rounds to 64 for red and alpha, green's 0.125 * 255
    // to 32. Vertex 6 opens the second quad, where the one remaining half meets the colour's own
    // half.
    EXPECT_EQ(batch.Vertices()[0].Color, glm::u8vec4(64, 32, 0, 64));
    EXPECT_EQ(batch.Vertices()[6].Color, glm::u8vec4(64, 64, 64, 64));
}

TEST(SpriteBatch, ClipsNestByIntersectionAndDropWhatFallsOutside) {
    SpriteBatch batch;
    batch.PushClip({0, 0, 100, 100});
    batch.PushClip({50, 50, 100, 100});
    // The two clips share 50 to 100 on both axes; this quad ends at 40, so it adds no vertices at
    // all.
    batch.Draw(Atlas, Source, {0, 0, 40, 40});
    EXPECT_TRUE(batch.Vertices().empty());
    batch.Draw(Atlas, Source, {60, 60, 10, 10});
    ASSERT_EQ(batch.Sections().size(), 1u);
    EXPECT_EQ(*batch.Sections()[0].Clip, (Rect{50, 50, 50, 50}));
    batch.PushClip({500, 500, 10, 10});
    batch.DrawQuad(Atlas, Source, {});
    EXPECT_EQ(batch.Vertices().size(), 6u) << "an empty clip shows nothing";
}

TEST(SpriteBatch, NineSliceKeepsCornersAndShrinksBordersThatDoNotFit) {
    SpriteBatch batch;
    batch.DrawNineSlice(Atlas, {0, 0, 64, 64}, {16, 16, 16, 16}, {10, 10, 200, 50}, glm::vec4(1.0f), 0.5f);
    const auto v = batch.Vertices();
    ASSERT_EQ(v.size(), 54u);
    // The top-left piece: 16 atlas pixels at half scale, mapped to the atlas corner.
    EXPECT_EQ(glm::vec2(v[0].Position), glm::vec2(10, 10));
    // Vertex 2 is the corner diagonally opposite vertex 0: 10 + 16 * 0.5 = 18. The scale shrinks
    // the drawn border but not the 16 pixels sampled.
    EXPECT_EQ(glm::vec2(v[2].Position), glm::vec2(18, 18));
    EXPECT_EQ(v[2].Uv, glm::vec2(16.0f / 256.0f));
    EXPECT_FLOAT_EQ(Area(v), 200.0f * 50.0f);

    SpriteBatch tight;
    // Borders of 16 + 16 do not fit a width of 20, so they shrink by 20 / 32 to 10. The height had
    // room for 16, yet the corner is 10 by 10: one factor serves both axes and keeps its shape.
    tight.DrawNineSlice(Atlas, {0, 0, 64, 64}, {16, 16, 16, 16}, {0, 0, 20, 100});
    EXPECT_EQ(glm::vec2(tight.Vertices()[2].Position), glm::vec2(10, 10));
    EXPECT_FLOAT_EQ(Area(tight.Vertices()), 2000.0f);
}

struct FillCase {
    FillMethod Method;
    float Amount;
    float ShownArea;
};

class FilledSprite : public testing::TestWithParam<FillCase> {};

TEST_P(FilledSprite, ShowsTheFilledShareOfTheRectangle) {
    const auto [method, amount, shown] = GetParam();
    SpriteBatch batch;
    // The full area is 200 * 100 = 20000, so 0.3 horizontally shows 6000. For the radial eighth,
    // the 45 degree ray from the centre meets the top edge 50 to the right: 50 * 50 / 2 = 1250. An
    // amount of 1.5 shows no more than 1.0. The source spans half the atlas width and a quarter of
    // its height, hence the factors 0.5 and 0.25 below.
    batch.DrawFilled(Atlas, {0, 0, 128, 64}, {0, 0, 200, 100}, method, amount);
    EXPECT_NEAR(Area(batch.Vertices()), shown, 0.5f);
    for (const auto& vertex : batch.Vertices()) {
        // Each point samples the atlas where it sits in the rectangle.
        EXPECT_NEAR(vertex.Uv.x, vertex.Position.x / 200.0f * 0.5f, 1e-5f);
        EXPECT_NEAR(vertex.Uv.y, vertex.Position.y / 100.0f * 0.25f, 1e-5f);
    }
}

// A radial quarter from twelve o'clock covers the top-right quarter; an eighth of a wide rectangle is a triangle
// from the centre to the top edge, smaller than an eighth of the area.
INSTANTIATE_TEST_SUITE_P(
    SpriteBatch, FilledSprite,
    testing::Values(FillCase{FillMethod::Horizontal, 0.3f, 6000.0f}, FillCase{FillMethod::Vertical, 0.25f, 5000.0f},
                    FillCase{FillMethod::Radial, 0.25f, 5000.0f}, FillCase{FillMethod::Radial, 0.125f, 1250.0f},
                    FillCase{FillMethod::Radial, 1.0f, 20000.0f}, FillCase{FillMethod::Radial, 0.0f, 0.0f},
                    FillCase{FillMethod::Horizontal, 1.5f, 20000.0f}));

}  // namespace
}  // namespace plumerin
