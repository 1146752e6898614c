#pragma once
// The family's status bar: the document type flag, the taxpayer's number and
// name, the form number, the period and the week.  Its properties are written
// by the program and shown as they are.

#include <QLabel>
#include <QWidget>

class BarradeEstadoVUK : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int esruc READ esruc WRITE setEsruc)
    Q_PROPERTY(QString numdoc READ numdoc WRITE setNumdoc)
    Q_PROPERTY(QString razonsocial READ razonsocial WRITE setRazonsocial)
    Q_PROPERTY(QString formulario READ formulario WRITE setFormulario)
    Q_PROPERTY(QString periodo_ejercicio READ periodo_ejercicio WRITE setPeriodo_ejercicio)
    Q_PROPERTY(QString semana READ semana WRITE setSemana)
public:
    explicit BarradeEstadoVUK(QWidget *parent = nullptr);

    int esruc() const { return m_esruc; }
    QString numdoc() const { return m_numdoc->text(); }
    QString razonsocial() const { return m_razonsocial->text(); }
    QString formulario() const { return m_formulario->text(); }
    QString periodo_ejercicio() const { return m_periodo->text(); }
    QString semana() const { return m_semana->text(); }

    void setEsruc(int v);
    void setNumdoc(const QString &v) { m_numdoc->setText(v); }
    void setRazonsocial(const QString &v) { m_razonsocial->setText(v); }
    void setFormulario(const QString &v) { m_formulario->setText(v); }
    void setPeriodo_ejercicio(const QString &v) { m_periodo->setText(v); }
    void setSemana(const QString &v) { m_semana->setText(v); }

private:
    int m_esruc = 0;
    QLabel *m_tipo;
    QLabel *m_numdoc;
    QLabel *m_razonsocial;
    QLabel *m_formulario;
    QLabel *m_periodo;
    QLabel *m_semana;
};
