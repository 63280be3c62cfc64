/*
 * Loads the plug-in and calls it through typed pointers. The constructor finds all seven symbols
 * or throws, so the other methods use the pointers without checking them. Texts from the plug-in
 * are copied and given back by wideResult; texts for it are AnsiString buffers that live for one
 * CallProc call. findPluginLibrary only chooses the path to load.
 */
#include "plugin_module.h"

#include "ansi_string.h"

#include <dlfcn.h>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace host {

PluginModule::PluginModule(const std::string& path) : path_(path) {
    // RTLD_NOW makes an unresolved function fail here rather than at its first call; RTLD_LOCAL
    // keeps the plug-in's symbols from resolving those of libraries loaded later.
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr)
        throw std::runtime_error("cannot load " + path + ": " + dlerror());
    description_ = reinterpret_cast<WideExport>(symbol("Description"));
    category_ = reinterpret_cast<WideExport>(symbol("Category"));
    selectIcon_ = reinterpret_cast<IconExport>(symbol("SelectIcon"));
    categoryIcon_ = reinterpret_cast<IconExport>(symbol("CategoryIcon"));
    callProc_ = reinterpret_cast<CallProcExport>(symbol("CallProc"));
    freeString_ = reinterpret_cast<FreeExport>(symbol("CalcSysFreeString"));
    stringLength_ = reinterpret_cast<LengthExport>(symbol("CalcSysStringLen"));
}

PluginModule::~PluginModule() {
    if (handle_ != nullptr)
        dlclose(handle_);
}

void* PluginModule::symbol(const char* name) const {
    void* found = dlsym(handle_, name);
    if (found == nullptr) {
        // symbol runs during construction, and a constructor that throws gets no destructor call,
        // so the library is unloaded here.
        dlclose(handle_);
        throw std::runtime_error(path_ + " has no export " + name);
    }
    return found;
}

QString PluginModule::wideResult(WideExport function) const {
    CalcWideString text = nullptr;
    function(&text);
    // The text is copied by its stated length before the plug-in's own function frees it;
    // afterwards the pointer is dead.
    const QString result =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(text), qsizetype(stringLength_(text)));
    freeString_(text);
    return result;
}

QString PluginModule::description() const {
    return wideResult(description_);
}

QString PluginModule::category() const {
    return wideResult(category_);
}

void PluginModule::open(const QString& caption, QWidget* parent, std::int32_t id,
                        const Session& session) const {
    // Named locals keep the buffers alive until callProc_ returns.
    AnsiString title(caption.toStdString());
    AnsiString database(session.database);
    AnsiString user(session.user);
    AnsiString password(session.password);
#if defined(__i386__)
    // Here the password comes first and the database last, the reverse of the other branch. The
    // texts share one type, so the compiler would not notice a swap.
    callProc_(title.get(), parent, id, nullptr, password.get(), user.get(), database.get(), 0);
#else
    callProc_(title.get(), parent, id, 0, database.get(), user.get(), password.get(), nullptr);
#endif
}

std::string findPluginLibrary(const std::string& executableFolder,
                              const std::string& installedFolder) {
    const std::filesystem::path folder(executableFolder);
    const std::filesystem::path beside = folder / "libcalculos.so";
    std::vector<std::filesystem::path> candidates{beside};
    if (!installedFolder.empty())
        candidates.push_back(std::filesystem::path(installedFolder) / "libcalculos.so");
    // For a folder written /b/bin/, the first parent_path only drops the trailing slash and the
    // second gives /b, so the candidate is /b/lib/libcalculos.so.
    candidates.push_back(folder.parent_path().parent_path() / "lib" / "libcalculos.so");
    for (const auto& candidate : candidates)
        if (std::filesystem::exists(candidate))
            return candidate.string();
    return beside.string();
}

} // namespace host
