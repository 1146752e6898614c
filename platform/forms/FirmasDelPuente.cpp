#include "platform/forms/FirmasDelPuente.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

namespace accesible {

namespace {

const QString kPropiedades = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kAccesible = QStringLiteral("org.a11y.atspi.Accessible");

struct Miembro
{
    QString entrada, salida;
};

struct Propiedad
{
    QString tipo;
    bool escribible = false;
};

QString Clave(const QString &interfaz, const QString &miembro)
{
    return interfaz + QLatin1Char('.') + miembro;
}

// The members every object on the bus answers, beside those its description
// names: the bus's own (the library answers them, not the bridge), and the
// list of an object's interfaces, which the bridge answers though its
// description leaves it out.
const QHash<QString, Miembro> &Comunes()
{
    static const QHash<QString, Miembro> comunes = {
        {Clave(kPropiedades, QStringLiteral("Get")), {QStringLiteral("ss"), QStringLiteral("v")}},
        {Clave(kPropiedades, QStringLiteral("Set")), {QStringLiteral("ssv"), QString()}},
        {Clave(kPropiedades, QStringLiteral("GetAll")),
         {QStringLiteral("s"), QStringLiteral("a{sv}")}},
        {QStringLiteral("org.freedesktop.DBus.Introspectable.Introspect"),
         {{}, QStringLiteral("s")}},
        {QStringLiteral("org.freedesktop.DBus.Peer.Ping"), {}},
        {QStringLiteral("org.freedesktop.DBus.Peer.GetMachineId"), {{}, QStringLiteral("s")}},
        {Clave(kAccesible, QStringLiteral("GetInterfaces")), {{}, QStringLiteral("as")}},
    };
    return comunes;
}

// The D-Bus signature of a value a variant carries.
QString FirmaDe(const QVariant &v)
{
    if (v.metaType() == QMetaType::fromType<QDBusArgument>())
        return v.value<QDBusArgument>().currentSignature();
    if (v.metaType() == QMetaType::fromType<QDBusVariant>())
        return QStringLiteral("v");
    const char *firma = QDBusMetaType::typeToSignature(v.metaType());
    return firma ? QString::fromLatin1(firma) : QString();
}

Juicio Error(const QString &nombre, const QString &motivo)
{
    return {nombre, motivo, {}};
}

} // namespace

class Firmas
{
public:
    explicit Firmas(const QString &xml)
    {
        // (The bridge describes each interface as an element of its own, with
        // no element around them.)
        QXmlStreamReader r(QStringLiteral("<node>") + xml + QStringLiteral("</node>"));
        QString interfaz, miembro;
        while (!r.atEnd()) {
            if (r.readNext() != QXmlStreamReader::StartElement)
                continue;
            const auto a = r.attributes();
            const auto nombre = r.name();
            if (nombre == QLatin1String("interface")) {
                interfaz = a.value(QLatin1String("name")).toString();
                m_interfaces.insert(interfaz);
            } else if (nombre == QLatin1String("method")) {
                miembro = Clave(interfaz, a.value(QLatin1String("name")).toString());
                m_miembros.insert(miembro, {});
            } else if (nombre == QLatin1String("arg") && m_miembros.contains(miembro)) {
                Miembro &m = m_miembros[miembro];
                (a.value(QLatin1String("direction")) == QLatin1String("out") ? m.salida : m.entrada)
                    += a.value(QLatin1String("type"));
            } else if (nombre == QLatin1String("property")) {
                miembro.clear();
                m_propiedades
                    .insert(Clave(interfaz, a.value(QLatin1String("name")).toString()),
                            {a.value(QLatin1String("type")).toString(),
                             a.value(QLatin1String("access")).contains(QLatin1String("write"))});
            }
        }
    }

    bool Tiene(const QString &interfaz) const { return m_interfaces.contains(interfaz); }
    const Miembro *Busca(const QString &clave) const
    {
        const auto m = m_miembros.constFind(clave);
        return m == m_miembros.cend() ? nullptr : &*m;
    }
    const Propiedad *PropiedadDe(const QString &clave) const
    {
        const auto p = m_propiedades.constFind(clave);
        return p == m_propiedades.cend() ? nullptr : &*p;
    }

private:
    QSet<QString> m_interfaces;
    QHash<QString, Miembro> m_miembros;
    QHash<QString, Propiedad> m_propiedades;
};

std::shared_ptr<const Firmas> FirmasDe(const QString &xml)
{
    // Objects of one kind are described alike: a handful of descriptions in
    // all.
    static QHash<QString, std::shared_ptr<const Firmas>> leidas;
    if (xml.trimmed().isEmpty())
        return nullptr;
    auto &f = leidas[xml];
    if (!f)
        f = std::make_shared<const Firmas>(xml);
    return f;
}

Juicio Juzga(const Firmas *firmas, const QDBusMessage &llamada)
{
    const QString interfaz = llamada.interface();
    const QString clave = Clave(interfaz, llamada.member());
    if (!firmas)
        return Error(QDBusError::errorString(QDBusError::UnknownObject),
                     QStringLiteral("No such object"));
    const Miembro *m = Comunes().contains(clave) ? &*Comunes().constFind(clave)
                                                 : firmas->Busca(clave);
    if (!m) {
        if (!firmas->Tiene(interfaz))
            return Error(QDBusError::errorString(QDBusError::UnknownInterface),
                         QStringLiteral("The object has no interface %1").arg(interfaz));
        return Error(QDBusError::errorString(QDBusError::UnknownMethod),
                     QStringLiteral("%1 has no member %2").arg(interfaz, llamada.member()));
    }
    if (clave == QLatin1String("org.a11y.atspi.Text.GetBoundedRanges")) {
        // The bridge cannot put its answer on the bus: the tool would wait
        // for one until its patience ran out.
        return Error(QDBusError::errorString(QDBusError::NotSupported),
                     QStringLiteral("Ask each range's text and extents"));
    }
    if (llamada.signature() != m->entrada)
        return Error(QDBusError::errorString(QDBusError::InvalidArgs),
                     QStringLiteral("%1 takes (%2), not (%3)")
                         .arg(clave, m->entrada, llamada.signature()));
    if (interfaz != kPropiedades)
        return {{}, {}, m->salida};

    const QList<QVariant> a = llamada.arguments();
    const QString deInterfaz = a.value(0).toString();
    if (llamada.member() == QLatin1String("GetAll")) {
        // The bridge reads a property it is not named: it cannot answer this.
        return Error(QDBusError::errorString(QDBusError::NotSupported),
                     QStringLiteral("Ask each property with Get"));
    }
    if (!firmas->Tiene(deInterfaz))
        return Error(QDBusError::errorString(QDBusError::UnknownInterface),
                     QStringLiteral("The object has no interface %1").arg(deInterfaz));
    const Propiedad *p = firmas->PropiedadDe(Clave(deInterfaz, a.value(1).toString()));
    if (!p)
        return Error(QDBusError::errorString(QDBusError::UnknownProperty),
                     QStringLiteral("%1 has no property %2").arg(deInterfaz, a.value(1).toString()));
    if (llamada.member() == QLatin1String("Set")) {
        if (!p->escribible)
            return Error(QDBusError::errorString(QDBusError::PropertyReadOnly),
                         QStringLiteral("The property is read only"));
        const QString firma = FirmaDe(a.value(2).value<QDBusVariant>().variant());
        if (firma != p->tipo)
            return Error(QDBusError::errorString(QDBusError::InvalidArgs),
                         QStringLiteral("The property takes %1, not %2").arg(p->tipo, firma));
    }
    return {{}, {}, m->salida};
}

bool SoloLee(const QDBusMessage &llamada)
{
    static const QSet<QString> lecturas = [] {
        QSet<QString> s;
        const auto anade = [&s](const char *interfaz, std::initializer_list<const char *> miembros) {
            for (const char *m : miembros)
                s.insert(QString::fromLatin1(interfaz) + QLatin1Char('.') + QLatin1String(m));
        };
        anade("org.freedesktop.DBus.Properties", {"Get", "GetAll"});
        anade("org.freedesktop.DBus.Introspectable", {"Introspect"});
        anade("org.freedesktop.DBus.Peer", {"Ping", "GetMachineId"});
        anade("org.a11y.atspi.Accessible",
              {"GetChildAtIndex",
               "GetChildren",
               "GetIndexInParent",
               "GetRelationSet",
               "GetRole",
               "GetRoleName",
               "GetLocalizedRoleName",
               "GetState",
               "GetAttributes",
               "GetApplication",
               "GetInterfaces"});
        anade("org.a11y.atspi.Application", {"GetLocale", "GetApplicationBusAddress"});
        anade("org.a11y.atspi.Component",
              {"Contains",
               "GetAccessibleAtPoint",
               "GetExtents",
               "GetPosition",
               "GetSize",
               "GetLayer",
               "GetMDIZOrder",
               "GetAlpha"});
        anade("org.a11y.atspi.Action",
              {"GetDescription", "GetName", "GetLocalizedName", "GetKeyBinding", "GetActions"});
        anade("org.a11y.atspi.Text",
              {"GetText",
               "GetTextAtOffset",
               "GetTextBeforeOffset",
               "GetTextAfterOffset",
               "GetStringAtOffset",
               "GetCharacterAtOffset",
               "GetAttributeValue",
               "GetAttributes",
               "GetAttributeRun",
               "GetDefaultAttributes",
               "GetDefaultAttributeSet",
               "GetCharacterExtents",
               "GetOffsetAtPoint",
               "GetNSelections",
               "GetSelection",
               "GetRangeExtents",
               "GetBoundedRanges"});
        anade("org.a11y.atspi.Table",
              {"GetAccessibleAt",
               "GetIndexAt",
               "GetRowAtIndex",
               "GetColumnAtIndex",
               "GetRowDescription",
               "GetColumnDescription",
               "GetRowExtentAt",
               "GetColumnExtentAt",
               "GetRowHeader",
               "GetColumnHeader",
               "GetSelectedRows",
               "GetSelectedColumns",
               "IsRowSelected",
               "IsColumnSelected",
               "IsSelected",
               "GetRowColumnExtentsAtIndex"});
        return s;
    }();
    return llamada.type() == QDBusMessage::MethodCallMessage
           && lecturas.contains(Clave(llamada.interface(), llamada.member()));
}

} // namespace accesible
