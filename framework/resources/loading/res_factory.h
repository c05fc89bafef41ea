// ResFactory: chooses the kind of a new resource. A name the asset-bundle table lists is a package
// kind (by its record's type); otherwise the registered prefixes are tried from the last registered
// to the first. The built-in prefixes are registered at the first use; other subsystems add theirs
// ("FBPhoto:") later with RegisterResCreate, which puts them before every earlier one.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/resources/loading/i_res.h"

namespace Velorn {

class ResFactory {
  public:
    using ResCreator = std::function<IResPtr(const std::string& name)>;

    class IResCreatorWrap {
      public:
        virtual ~IResCreatorWrap() = default;
        virtual bool CheckResType(const std::string& name) const = 0;
        virtual IResPtr CreateRes(const std::string& name) const = 0;
    };

    class ResCreatorWrap : public IResCreatorWrap {
      public:
        ResCreatorWrap(std::string key, ResCreator creator)
            : m_Key(std::move(key)), m_Creator(std::move(creator)) {}
        bool CheckResType(const std::string& name) const override { return name.starts_with(m_Key); }
        IResPtr CreateRes(const std::string& name) const override { return m_Creator(name); }
        const std::string& key() const { return m_Key; }

      private:
        std::string m_Key;
        ResCreator m_Creator;
    };

    class AssetResCreatorWrap : public IResCreatorWrap {
      public:
        bool CheckResType(const std::string& name) const override;
        IResPtr CreateRes(const std::string& name) const override;
    };

    static IResPtr Create(const std::string& name);
    static IResPtr Create(const std::string& name, short assetType);
    static void RegisterResCreate(const std::string& key, const ResCreator& creator);
    static void RegisterResCreateWarp(std::shared_ptr<IResCreatorWrap> wrap);
    // The registered prefixes, in registration order.
    static std::vector<std::string> registeredKeys();

  private:
    struct State;
    static State& TheState();
};

}  // namespace Velorn
