/*
 * Takes scene load and unload requests at any point of a frame and carries them out on a later
 * one. The public calls resolve a name or path, then either refuse with a failed operation at once
 * or put a request on the shared queue. CompleteSceneRequests drains that queue once its requests
 * are a frame old, and its two helpers do the work, raise the events and settle the operation the
 * caller holds. Registrations, queue and events live together in one state object owned by the
 * runtime. A scene must be registered before a load can name it.
 */
#include "Engine/SceneManager.h"

#include <deque>
#include <exception>
#include <utility>

#include "Engine/EngineCore.h"
#include "Engine/Logger.h"
#include "Engine/Object.h"
#include "Engine/Runtime.h"
#include "Engine/SceneObject.h"
#include "Engine/Time.h"
#include "System/Exception.h"

namespace Engine {

const char* ToString(LoadSceneMode mode) noexcept {
    switch (mode) {
    case LoadSceneMode::Single: return "Single";
    case LoadSceneMode::Additive: return "Additive";
    }
    // Reached only by a value cast from some other integer; it gets the name of the default mode.
    return "Single";
}

namespace {

// Requests refer to an entry by its position, which also becomes the build index. Entries are
// appended or get a new builder but are never removed or reordered here, so a queued position
// stays right.
struct Registration {
    std::string name;
    std::string path;
    SceneManager::SceneBuilder builder;
};

// One queued load or unload. A load uses registration and mode, an unload uses scene; frame and
// operation are filled in by Enqueue for both.
struct Request {
    enum class Kind { Load, Unload } kind;
    std::size_t registration = 0; // loads
    LoadSceneMode mode = LoadSceneMode::Single;
    Scene scene; // unloads
    std::int32_t frame = 0;
    std::shared_ptr<AsyncOperation> operation;
};

} // namespace

// Requests join pending at the back with the frame they were made in, so the oldest is at the
// front and the drain can stop at the first one that is too new.
struct SceneManagerState {
    std::vector<Registration> registrations;
    std::deque<Request> pending;
    System::Event<Scene, LoadSceneMode> loaded;
    System::Event<Scene> unloaded;
};

// The state type is defined only in this source file, so creation and deletion are both given
// here; the module's holder gets a deleter it can call without knowing the type.
template <>
RuntimeModule<SceneManagerState> CreateRuntimeModule<SceneManagerState>() {
    return {new SceneManagerState, [](SceneManagerState* state) { delete state; }};
}

namespace {

using State = SceneManagerState;

State& GetState() { return Runtime::Get().Scenes(); }

bool EndsWith(const std::string& text, const std::string& suffix) {
    // The size test has to come first: with a text shorter than the suffix, the unsigned
    // subtraction would wrap to a huge position.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Needs a path that already ends in the extension, or the subtraction could wrap. For
// "Assets/Scenes/UIScene.scene" the last slash is at 13, the file part has 13 characters, and
// taking off the 6 of ".scene" leaves "UIScene".
std::string NameOfPath(const std::string& path) {
    const auto slash = path.find_last_of('/');
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    return file.substr(0, file.size() - std::string(SceneManager::SceneFileExtension).size());
}

// Accepts the three ways to name a scene: "UIScene", "Assets/Scenes/UIScene.scene" and
// "Assets/Scenes/UIScene". A bare file name with its extension, "UIScene.scene", matches only if
// that is the whole path.
bool Matches(const std::string& name, const std::string& path, const std::string& nameOrPath) {
    if (nameOrPath.empty()) return false;
    if (nameOrPath == name || nameOrPath == path) return true;
    return path == nameOrPath + SceneManager::SceneFileExtension;
}

// The pointer goes into the registration vector and may dangle after the next RegisterScene;
// whoever needs the entry later keeps the index instead.
const Registration* FindRegistration(const std::string& nameOrPath, std::size_t* index = nullptr) {
    const auto& registrations = GetState().registrations;
    for (std::size_t i = 0; i < registrations.size(); ++i) {
        if (Matches(registrations[i].name, registrations[i].path, nameOrPath)) {
            if (index != nullptr) *index = i;
            return &registrations[i];
        }
    }
    return nullptr;
}

// Returns a separate list, so a caller can unload scenes while walking it. A scene still being
// built is left out until MarkLoaded.
std::vector<Scene> LoadedScenes() {
    std::vector<Scene> loaded;
    for (const Scene& scene : Scene::All()) {
        if (scene.IsLoaded()) loaded.push_back(scene);
    }
    return loaded;
}

// Hands the message back so that the log and the failed operation carry the same text. The
// reference may be to a temporary of the caller, so use it within the same expression and don't
// store it.
const std::string& LogError(const std::string& message) {
    Debug::DefaultLogger().Log(LogType::Error, message);
    return message;
}

// The failure is returned directly and nothing is queued, so PendingCount doesn't change.
std::shared_ptr<AsyncOperation> Refuse(const std::string& message) {
    return AsyncOperation::CreateFailed(LogError(message));
}

// Call it only inside a catch block; elsewhere there is no current exception to log.
void LogCurrentException() { Debug::DefaultLogger().LogException(std::current_exception()); }

// Destroys the scene's objects, tells the handlers while the scene still has its name, then
// removes it from the table.
void UnloadNow(Scene scene) {
    // The root list is fetched anew each round, because destroying one root can run code that
    // destroys or adds others.
    while (scene.IsValid() && scene.RootCount() > 0) {
        Object::DestroyImmediate(scene.GetRootSceneObjects().front());
    }
    // Cleared before the event, so handlers that ask for the loaded scenes no longer get this one.
    // The data is looked up by handle only now, after the destroy hooks have run.
    if (SceneData* data = EngineCore::FindScene(scene.Handle())) data->loaded = false;
    try {
        GetState().unloaded.Invoke(scene);
    } catch (...) {
        LogCurrentException();
    }
    scene.Unload();
}

// Runs one queued load from start to finish. Every path settles the operation: a throwing builder
// fails it, while an exception from a scene-loaded handler is logged and the load still completes.
void CompleteLoad(Request& request) {
    State& state = GetState();
    // Copied: a handler may register scenes while this one builds.
    const Registration registration = state.registrations.at(request.registration);
    // The old scenes go before the new one is created, so the new scene can't be among those
    // unloaded.
    if (request.mode == LoadSceneMode::Single) {
        for (const Scene& scene : LoadedScenes()) UnloadNow(scene);
    }
    Scene scene = Scene::Create(registration.name, registration.path, static_cast<int>(request.registration));
    try {
        // The scope closes with the try block, so it directs new roots into this scene only while
        // the builder runs and is gone before MarkLoaded or the cleanup below.
        SceneBuildScope scope(scene);
        // An empty builder is allowed and gives a scene without objects.
        if (registration.builder) registration.builder(scene);
    } catch (...) {
        LogCurrentException();
        // Removes whatever the builder had made before it threw. This also raises the
        // scene-unloaded event, though no scene-loaded event came before it.
        UnloadNow(scene);
        request.operation->Fail("Scene '" + registration.name + "' failed to build.");
        return;
    }
    scene.MarkLoaded();
    if (request.mode == LoadSceneMode::Single || !Scene::Active().IsValid()) Scene::SetActive(scene);
    try {
        state.loaded.Invoke(scene, request.mode);
    } catch (...) {
        LogCurrentException();
    }
    // Kept apart from the event's try block, so a throwing event handler can't keep the operation
    // from completing.
    try {
        request.operation->Complete();
    } catch (...) {
        LogCurrentException();
    }
}

// Checks again what held at request time, since earlier requests in the queue may have changed it.
// If the same scene is queued for unloading twice, the first request unloads it and the second
// fails here.
void CompleteUnload(Request& request) {
    Scene scene = request.scene;
    if (!scene.IsLoaded()) {
        request.operation->Fail(LogError("Scene to unload is no longer loaded."));
        return;
    }
    // Counted at completion, not at the request. With A and B loaded and both queued for
    // unloading, the first sees 2 and goes ahead, the second sees 1 and is refused.
    if (LoadedScenes().size() <= 1) {
        request.operation->Fail(LogError("Unloading the last loaded scene '" + scene.Name() + "' is not supported."));
        return;
    }
    UnloadNow(scene);
    try {
        request.operation->Complete();
    } catch (...) {
        LogCurrentException();
    }
}

} // namespace

// The scene-load phase: requests made in an earlier frame, in request order. A request made while
// this runs waits for the next frame.
void CompleteSceneRequests(SceneManagerState& state) {
    // A request made in frame 10 is passed over by a run in frame 10 and taken by one in frame 11.
    // As new requests carry the current frame, handlers that keep asking for loads can't keep this
    // loop going.
    const std::int32_t frame = Time::FrameCount();
    while (!state.pending.empty() && state.pending.front().frame < frame) {
        // Taken off the queue before it runs, so code called during the completion may queue more
        // requests, and PendingCount no longer counts this one.
        Request request = std::move(state.pending.front());
        state.pending.pop_front();
        if (request.kind == Request::Kind::Load) {
            CompleteLoad(request);
        } else {
            CompleteUnload(request);
        }
    }
}

namespace {

std::shared_ptr<AsyncOperation> Enqueue(Request request) {
    request.frame = Time::FrameCount();
    request.operation = AsyncOperation::Create();
    // Copied before the request is moved into the queue; both then share the one operation.
    auto operation = request.operation;
    GetState().pending.push_back(std::move(request));
    return operation;
}

} // namespace

void SceneManager::RegisterScene(const std::string& path, SceneBuilder builder) {
    // The extension test must stay on the left, as NameOfPath relies on it. "Assets/.scene" passes
    // it but leaves an empty name and is refused.
    if (!EndsWith(path, SceneFileExtension) || NameOfPath(path).empty()) {
        throw System::ArgumentException("A scene path ends in a file name with the extension \".scene\": '" + path +
                                        "'.");
    }
    State& state = GetState();
    const std::string name = NameOfPath(path);
    for (Registration& registration : state.registrations) {
        // Tested before the name, since an equal path also means an equal name and would otherwise
        // throw. A load already queued uses the new builder, because it looks the entry up by
        // index on completion.
        if (registration.path == path) {
            registration.builder = std::move(builder);
            return;
        }
        if (registration.name == name) {
            throw System::ArgumentException("A scene named '" + name + "' is already registered at '" +
                                            registration.path + "'.");
        }
    }
    state.registrations.push_back({name, path, std::move(builder)});
}

bool SceneManager::IsRegistered(const std::string& nameOrPath) { return FindRegistration(nameOrPath) != nullptr; }

std::vector<std::string> SceneManager::RegisteredScenes() {
    std::vector<std::string> paths;
    for (const Registration& registration : GetState().registrations) paths.push_back(registration.path);
    return paths;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& nameOrPath, LoadSceneMode mode) {
    std::size_t index = 0;
    // The name is resolved now, not on completion: registering the scene later in the frame
    // doesn't rescue a refused request.
    if (FindRegistration(nameOrPath, &index) == nullptr) {
        return Refuse("Scene '" + nameOrPath + "' couldn't be loaded because it is not registered.");
    }
    Request request{Request::Kind::Load};
    request.registration = index;
    request.mode = mode;
    return Enqueue(std::move(request));
}

void SceneManager::LoadScene(const std::string& nameOrPath, LoadSceneMode mode) { LoadSceneAsync(nameOrPath, mode); }

// A name match wins over a path match; the path is tried only when no loaded scene has that name.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& nameOrPath) {
    Scene scene = GetSceneByName(nameOrPath);
    if (!scene.IsValid()) scene = GetSceneByPath(nameOrPath);
    if (!scene.IsValid()) {
        return Refuse("Scene '" + nameOrPath + "' couldn't be unloaded because it is not loaded.");
    }
    return UnloadSceneAsync(scene);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    // Whether it is the last loaded scene isn't asked here, because a load queued earlier may add
    // another before this request's turn.
    if (!scene.IsLoaded() || scene == Scene::DontDestroyOnLoadScene()) {
        return Refuse("Scene '" + scene.Name() + "' couldn't be unloaded because it is not loaded.");
    }
    Request request{Request::Kind::Unload};
    request.scene = scene;
    return Enqueue(std::move(request));
}

Scene SceneManager::GetActiveScene() { return Scene::Active(); }

bool SceneManager::SetActiveScene(Scene scene) {
    if (!scene.IsLoaded() || scene == Scene::DontDestroyOnLoadScene()) {
        Debug::DefaultLogger().Log(LogType::Error, "SceneManager.SetActiveScene failed; scene '" + scene.Name() +
                                                       "' is not loaded and therefore cannot be set active");
        return false;
    }
    Scene::SetActive(scene);
    return true;
}

bool SceneManager::IsSceneLoaded(const std::string& nameOrPath) {
    return GetSceneByName(nameOrPath).IsValid() || GetSceneByPath(nameOrPath).IsValid();
}

int SceneManager::SceneCount() { return static_cast<int>(LoadedScenes().size()); }

// The index counts loaded scenes, not registrations, so it isn't the build index, and it shifts
// when an earlier scene is unloaded.
Scene SceneManager::GetSceneAt(int index) {
    const auto loaded = LoadedScenes();
    if (index < 0 || index >= static_cast<int>(loaded.size())) {
        throw System::ArgumentOutOfRangeException("Index was out of range. (Parameter 'index')");
    }
    return loaded[static_cast<std::size_t>(index)];
}

Scene SceneManager::GetSceneByName(const std::string& name) {
    for (const Scene& scene : LoadedScenes()) {
        if (scene.Name() == name) return scene;
    }
    return Scene();
}

Scene SceneManager::GetSceneByPath(const std::string& path) {
    // Without this, an empty argument would find a loaded scene that has no path.
    if (path.empty()) return Scene();
    for (const Scene& scene : LoadedScenes()) {
        if (scene.Path() == path || scene.Path() == path + SceneFileExtension) return scene;
    }
    return Scene();
}

int SceneManager::PendingCount() { return static_cast<int>(GetState().pending.size()); }

System::Event<Scene, LoadSceneMode>& SceneManager::SceneLoaded() { return GetState().loaded; }

System::Event<Scene>& SceneManager::SceneUnloaded() { return GetState().unloaded; }

} // namespace Engine
