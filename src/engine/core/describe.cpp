/*
 * Enters the math types, stored preferences, log, time and application in the reflection registry.
 * DescribeEngineCore is the way in: it runs DescribeMath and DescribePlayerPrefs, then enters the
 * remaining classes itself. The small templates and lambdas adapt C++ functions to a shape that
 * can be registered, for example by making a parameter optional. DescribeVector returns its open
 * description, so that DescribeMath can go on adding what differs between the two vectors.
 */
#include "engine/describe.h"

#include <fmt/format.h>

#include "base/errors.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/player_prefs.h"
#include "engine/core/time.h"
#include "reflect/access.h"
#include "reflect/registry.h"

namespace rivelane {
namespace {

using reflect::Registry;

// Holds what both vectors have in common, working in whole vectors so that the length does not
// matter; z is added by the caller for Vector3 alone. Multiplication is entered twice so that the
// factor may stand on either side. The word "template" before Constructor is required, because the
// type it is called on depends on Vector.
template <class Vector>
reflect::Description<Vector> DescribeVector(Registry& registry, std::string_view name) {
  return registry.Class<Vector>(name)
      .Record()
      .template Constructor<>()
      .Field("x", &Vector::x)
      .Field("y", &Vector::y)
      .Constant("zero", Vector(0))
      .Constant("one", Vector(1))
      .Function("Distance", [](Vector a, Vector b) { return glm::distance(a, b); })
      .Names("a, b")
      .Function("op_Addition", [](Vector a, Vector b) { return a + b; })
      .Names("a, b")
      .Function("op_Subtraction", [](Vector a, Vector b) { return a - b; })
      .Names("a, b")
      .Function("op_Multiply", [](Vector vector, float factor) { return vector * factor; })
      .Names("vector, factor")
      .Function("op_Multiply", [](float factor, Vector vector) { return vector * factor; })
      .Names("factor, vector")
      .Function("op_Division", [](Vector vector, float divisor) { return vector / divisor; })
      .Names("vector, divisor")
      .Function("op_UnaryNegation", [](Vector vector) { return -vector; })
      .Names("vector")
      .Function("op_Equality", [](Vector a, Vector b) { return a == b; })
      .Names("a, b")
      .Method("ToString", [](const Vector& vector) {
        // Reads the components as a run that starts at x and is as long as the vector, so the same
        // code prints "(1, 2)" and "(1, 2, 3)".
        return fmt::format("({})", fmt::join(std::span(&vector.x, Vector::length()), ", "));
      });
}

// Turns the empty result of Color::Parse into a FormatError that quotes the text. It serves both
// the constructor and the conversion from a string, so both reject the same texts with the same
// message.
Color ParseColor(const std::string& text) {
  if (const auto color = Color::Parse(text)) return *color;
  throw FormatError(
      fmt::format("\"{}\" is not a colour such as \"#RRGGBB\" or \"#RRGGBBAA\"", text));
}

void DescribeMath(Registry& registry) {
  // Conversion goes both ways but loses depth: (1, 2, 3) becomes (1, 2), and that becomes (1, 2,
  // 0) on the way back.
  DescribeVector<Vector2>(registry, "Engine.Vector2")
      .Constructor<float, float>()
      .Names("x, y")
      .ConvertsFrom([](Vector3 vector) { return Vector2(vector); });
  DescribeVector<Vector3>(registry, "Engine.Vector3")
      .Constructor<float, float, float>()
      .Names("x, y, z")
      .Field("z", &Vector3::z)
      .ConvertsFrom([](Vector2 vector) { return Vector3(vector, 0); });

  // Only the identity, Euler and eulerAngles are entered, so a rotation is made and read here as
  // three angles and its own components are not exposed.
  registry.Class<Quaternion>("Engine.Quaternion")
      .Constant("identity", kNoRotation)
      .Function("Euler",
                [](float x, float y, float z) {
                  return FromEulerAngles({x, y, z});
                })
      .Names("x, y, z")
      .Property("eulerAngles", ToEulerAngles);

  registry.Class<Color>("Engine.Color")
      .Record()
      .Constructor([](float r, float g, float b, std::optional<float> a) {
        // Alpha is optional and counts as 1 when it is left out, so three numbers give an opaque
        // colour.
        return Color{r, g, b, a.value_or(1)};
      })
      .Names("r, g, b, a")
      .Constructor(ParseColor)
      .Names("text")
      .ConvertsFrom(ParseColor)
      .Field("r", &Color::r)
      .Field("g", &Color::g)
      .Field("b", &Color::b)
      .Field("a", &Color::a)
      .Constant("white", kWhite)
      .Constant("black", kBlack)
      .Constant("clear", kTransparent)
      .Function("op_Equality", [](Color a, Color b) { return a == b; })
      .Names("a, b");

  registry.Class<Rect>("Engine.Rect")
      .Record()
      .Constructor([](float x, float y, float width, float height) {
        // Rect is filled as an aggregate, so the order here must stay that of its members.
        return Rect{x, y, width, height};
      })
      .Names("x, y, width, height")
      .Field("x", &Rect::x)
      .Field("y", &Rect::y)
      .Field("width", &Rect::width)
      .Field("height", &Rect::height)
      .Method("Contains", &Rect::Contains)
      .Names("point")
      .Function("op_Equality", [](Rect a, Rect b) { return a == b; })
      .Names("a, b");
}

// The getter is a template argument, which makes each instantiation an ordinary function of a key
// and an optional fallback. Without a fallback the getter is handed T(), which is 0 for the
// numbers and an empty text for a string.
template <class T, auto kGet>
T GetPreference(const std::string& key, std::optional<T> fallback) {
  return kGet(key, fallback.value_or(T()));
}

void DescribePlayerPrefs(Registry& registry) {
  // The getters go through GetPreference for the sake of the optional fallback; the other
  // functions are entered as they are.
  registry.Class<PlayerPrefs>("Engine.PlayerPrefs")
      .Function("GetInt", GetPreference<int, PlayerPrefs::GetInt>)
      .Names("key, fallback")
      .Function("GetFloat", GetPreference<float, PlayerPrefs::GetFloat>)
      .Names("key, fallback")
      .Function("GetString", GetPreference<std::string, PlayerPrefs::GetString>)
      .Names("key, fallback")
      .Function("SetInt", PlayerPrefs::SetInt)
      .Names("key, value")
      .Function("SetFloat", PlayerPrefs::SetFloat)
      .Names("key, value")
      .Function("SetString", PlayerPrefs::SetString)
      .Names("key, value")
      .Function("HasKey", PlayerPrefs::HasKey)
      .Names("key")
      .Function("DeleteKey", PlayerPrefs::DeleteKey)
      .Names("key")
      .Function("DeleteAll", PlayerPrefs::DeleteAll)
      .Function("Save", PlayerPrefs::Save);
}

// The type is fixed at compile time, so one body gives three functions of a single parameter. The
// message may be any Value, as ToText makes the text.
template <LogType kType>
void LogValue(const Value& message) {
  Log::Write(kType, reflect::ToText(message));
}

}  // namespace

void DescribeEngineCore(Registry& registry) {
  DescribeMath(registry);
  DescribePlayerPrefs(registry);

  registry.Class<Log>("Engine.Log")
      .Function("Info", LogValue<LogType::Log>)
      .Names("message")
      .Function("Warning", LogValue<LogType::Warning>)
      .Names("message")
      .Function("Error", LogValue<LogType::Error>)
      .Names("message");

  // The times and the frame count are given only a getter; timeScale alone has a setter as well,
  // and goes through it when written.
  registry.Class<Time>("Engine.Time")
      .StaticProperty("deltaTime", Time::DeltaTime)
      .StaticProperty("unscaledDeltaTime", Time::UnscaledDeltaTime)
      .StaticProperty("time", Time::GameTime)
      .StaticProperty("realtimeSinceStartup", Time::RealtimeSinceStartup)
      .StaticProperty("frameCount", Time::FrameCount)
      .StaticProperty("timeScale", Time::GetTimeScale, Time::SetTimeScale);

  // The folder is handed out as a string, not as a filesystem path. The frame rate is bound to the
  // variable itself, so a write takes the place of the old value with no check. DescribeScreen
  // later extends this same class with OpenURL.
  registry.Class<Application>("Engine.Application")
      .StaticProperty("dataFolder", [] { return Application::DataFolder().string(); })
      .StaticField("targetFrameRate", &Application::targetFrameRate)
      .Function("Quit", Application::Quit);
}

}  // namespace rivelane
